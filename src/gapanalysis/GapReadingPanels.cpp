/*
 * Fills the two panels that are only read: a question's objective with its activities and covered
 * answers, and the teacher's written report. Labels in a family count from 1 while the report's
 * arrays count from 0, so the filling code shifts between the two.
 */
#include "GapReadingPanels.h"

namespace {

// An empty body also blanks its title, so that no heading stands over nothing.
void fillTitled(Label &title, const QString &titleText, Label &body, const QString &bodyText)
{
    title.setText(bodyText.isEmpty() ? QString() : titleText);
    body.setText(bodyText);
    body.setVisible(!bodyText.isEmpty());
}

void fillPair(Family<Label> &labels, const std::array<QString, 2> &texts)
{
    labels[1].setText(texts.front());
    labels[2].setText(texts.back());
}

} // namespace

GapObjectivePanel::GapObjectivePanel(QObject *parent, const QString &name)
    : Popup(parent, name)
{
    // Armed once for the panel's lifetime. Uncovering merely hides the button, and the next fill
    // shows it again.
    for (int number = 1; number <= GapQuestion::Activities; ++number)
        feedanswercover[number].arm([this, number] { uncoverdonepress(number); });
}

// The first member has the bare stem: fftitle, fftitle2, fftitle3.
QString GapObjectivePanel::numberedAfterFirst(const QString &stem, int number)
{
    return number == 1 ? stem : stem + QString::number(number);
}

void GapObjectivePanel::fill(const GapQuestion &shown)
{
    question.setText("QUESTION OBJECTIVE: " + shown.gapquestionno);
    objective.setText(shown.gapskill);
    for (int number = 1; number <= GapQuestion::Activities; ++number) {
        fillTitled(fftitle[number], QString("FEED FORWARD ACTIVITY %1").arg(number), feedforward[number],
                   shown.gapfeed[number - 1]);
        fillTitled(ffanswer[number], QString("FEED FORWARD ANSWER %1").arg(number), feedanswer[number],
                   shown.gapanswers[number - 1]);
        // Must follow the filling of the answer, which decides its visibility. An answer without
        // text gets no cover.
        feedanswercover[number].setVisible(feedanswer[number].isVisible());
    }
}

void GapWrittenReportPanel::fill(const GapReport &report)
{
    studentname.setText(report.gaptitle);
    fillPair(www, report.www);
    fillPair(ebi, report.ebi);
    fillPair(ff, report.ff);
}
