#pragma once

#include <QStringList>

#include <array>

class ReplyList;

/// One question of an assessment, with the student's score and what to do next.
struct GapQuestion
{
    static constexpr int Activities = 3;

    double dataque = 0;                      ///< The score.
    double gapmark = 0;                      ///< The maximum mark.
    QString gapquestionno;                   ///< The label, such as "4b".
    QString gapskill;                        ///< The objective.
    std::array<QString, Activities> gapfeed; ///< The feed-forward activities.
    std::array<QString, Activities> gapanswers;
};

/// One student's gap analysis of one assessment.
struct GapReport
{
    static constexpr int Questions = 64;

    /// Refuses nothing: what the reply lacks is empty or 0.
    static GapReport fromReply(const ReplyList &reply);

    /// Questions count from 1.
    GapQuestion &question(int number) { return questions.at(number - 1); }
    const GapQuestion &question(int number) const { return questions.at(number - 1); }
    /// Whether the assessment has that many questions. The others still count towards totals and are saved.
    bool asks(int number) const { return gaprecordcounter >= number; }

    /// "Algebra test: 17.5/25"
    QString titleWithTotals() const;
    QStringList scoreTexts() const;

    std::array<GapQuestion, Questions> questions;
    double gaprecordcounter = 0;
    QString gaptitle;
    std::array<QString, 2> www; ///< What went well.
    std::array<QString, 2> ebi; ///< Even better if.
    std::array<QString, 2> ff;  ///< Feed forward.
};
