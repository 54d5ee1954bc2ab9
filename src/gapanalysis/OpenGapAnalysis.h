#pragma once

#include "GapOverview.h"
#include "GapReadingPanels.h"
#include "app/Presenter.h"

/// The analysis that the student is working on, from its report's arrival until its scores are saved. The
/// overlay stays up behind its panels all that time.
class OpenGapAnalysis : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    OpenGapAnalysis(Presenter *parent, const QString &name);

    void open(const QString &id, const GapReport &report);
    /// Puts the panels away, even in the middle of a slide.
    void park();

signals:
    void saved();

private:
    void individualforwardgapanalysisbuttonpress();
    void individualbackgapanalysisbuttonpress();
    void turnTo(int page, Side from);

    void objbuttonpress(int question);
    void reportviewpress();
    void standAsideFor(Popup &panel, Button &done);

    void saveindividualgapanalysisbuttonpress();
    void saverecordgapanalysis();
    void bringOverviewIn();

    CONTROL(GapOverview, gapanalysisoverview)
    CONTROL(GapObjectivePanel, objectivefeedforward)
    CONTROL(GapWrittenReportPanel, gapanalysisreport)

    /// The id changes only together with the report, so that scores are never saved to another analysis.
    QString gapanalysisnumber;
    GapReport m_report;
};
