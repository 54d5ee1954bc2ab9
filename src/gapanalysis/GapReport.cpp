/*
 * Turns the service's flat reply list into a report, and a report back into a title with totals
 * and a list of scores. A question's values are gathered from several runs at the same offset,
 * while the count, heading and comments are read from single positions.
 */
#include "GapReport.h"

#include "GapMarks.h"
#include "app/ReplyList.h"

namespace {

// Each of these starts a run of reply positions, one for every question.
constexpr int Scores = 0;
// Each run holds 64 entries, one per question. Question 5 has index 4, so its score is at 4, its
// objective at 68, its maximum mark at 132 and its label at 332.
constexpr int Objectives = 64;
constexpr int MaximumMarks = 128;
constexpr int Labels = 328;
// One run per activity, and they do not lie side by side: question 5 has its activities at 196,
// 396 and 460.
constexpr std::array Activities{192, 392, 456};
constexpr std::array Answers{264, 520, 584};

// The report's own positions lie among the runs.
constexpr int QuestionCount = 256;
constexpr int WentWell = 257;
constexpr int EvenBetterIf = 259;
constexpr int FeedForward = 261;
constexpr int Heading = 263;

GapQuestion questionAt(const ReplyList &reply, int index)
{
    const auto texts = [&](const std::array<int, GapQuestion::Activities> &runs) {
        return std::array{reply.decoded(runs[0] + index), reply.decoded(runs[1] + index),
                          reply.decoded(runs[2] + index)};
    };
    return {.dataque = GapMarks::fromReply(reply[Scores + index]),
            .gapmark = GapMarks::fromReply(reply[MaximumMarks + index]),
            .gapquestionno = reply.decoded(Labels + index),
            .gapskill = reply.decoded(Objectives + index),
            .gapfeed = texts(Activities),
            .gapanswers = texts(Answers)};
}

std::array<QString, 2> pairAt(const ReplyList &reply, int first)
{
    return {reply.decoded(first), reply.decoded(first + 1)};
}

} // namespace

GapReport GapReport::fromReply(const ReplyList &reply)
{
    GapReport report;
    for (int index = 0; index < Questions; ++index)
        report.questions[index] = questionAt(reply, index);
    // A count that is not a number becomes NaN, and asks is then false for every question.
    report.gaprecordcounter = GapMarks::fromReply(reply[QuestionCount]);
    report.gaptitle = reply[Heading];
    report.www = pairAt(reply, WentWell);
    report.ebi = pairAt(reply, EvenBetterIf);
    report.ff = pairAt(reply, FeedForward);
    return report;
}

QString GapReport::titleWithTotals() const
{
    double scored = 0;
    double available = 0;
    for (const GapQuestion &question : questions) {
        // One unknown score makes the whole sum NaN, which the title then shows as "NaN".
        scored += question.dataque;
        available += question.gapmark;
    }
    return gaptitle + ": " + GapMarks::toText(scored) + '/' + GapMarks::toText(available);
}

QStringList GapReport::scoreTexts() const
{
    // Always 64 texts in question order, including questions that the assessment does not have, so
    // the list is never empty and a score's place tells its question.
    QStringList texts;
    for (const GapQuestion &question : questions)
        texts.append(GapMarks::toText(question.dataque));
    return texts;
}
