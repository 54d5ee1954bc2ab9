#pragma once

#include "gapanalysis/GapAnalysisArea.h"
#include "support/ScreenTest.h"

inline const QByteArray ListPath = "/gapget2.php";
inline const QByteArray ReportPath = "/gapindividualreport3.php";
inline const QByteArray SavePath = "/gapoverviewsave2.php";

/// A report reply in which every question scores 1 out of 4, is labelled with its number, and has no more to
/// it.
struct ScriptedReport
{
    /// Where the runs of 64 start.
    enum Run {
        Score = 0,
        Objective = 64,
        Maximum = 128,
        Activity1 = 192,
        Answer1 = 264,
        Label = 328,
        Activity2 = 392,
        Activity3 = 456,
        Answer2 = 520,
        Answer3 = 584
    };

    explicit ScriptedReport(int questions)
    {
        for (int question = 1; question <= std::min(questions, 64); ++question)
            set(Score, question, "1")
                .set(Maximum, question, "4")
                .set(Label, question, QString::number(question));
        positions[256] = QString::number(questions);
        positions[263] = "Mock";
    }

    ScriptedReport &set(Run run, int question, const QString &text)
    {
        positions[run + question - 1] = text;
        return *this;
    }

    QStringList positions = QStringList(648);
};

struct GapAnalysisFixture : ScreenTest
{
    GapAnalysisFixture()
        : ScreenTest(addGapAnalysisScreens)
    {}

    /// The analysis at position 3 has the id 503, and so on.
    void listOf(int total)
    {
        service.allow(ListPath, [total](const Fields &asked) {
            QStringList rows, ids;
            for (int row = 0; row < 8; ++row) {
                const int position = asked.at("datenumber1").toInt() + row;
                rows << QString("Test %1").arg(position) << "Mr Hughes";
                ids << QString::number(500 + position);
            }
            return listReply(rows << QString::number(total) << ids);
        });
        arriveAt(Frame::GapAnalysis);
    }

    /// Opens the first row of the list on show.
    void open(const ScriptedReport &report)
    {
        service.expect(ReportPath, listReply(report.positions));
        app.tap("importantdate1.openforum");
    }

    /// Returns what was sent.
    Fields save(const HttpResult &answer = accepted())
    {
        service.expect(SavePath, answer);
        app.tap("savesubjectprofile");
        return service.last(SavePath);
    }
};
