/*
 * Moves questions between the report and the 32 slots of the page on show. Filling writes the
 * report into the slots, and reading back takes typed scores into the report, so a page must be
 * read back before another is filled.
 */
#include "GapOverview.h"

#include "GapMarks.h"

void GapSlot::fill(const GapQuestion &question)
{
    datavalue.setText(GapMarks::toText(question.dataque));
    mark.setText("Out of " + GapMarks::toText(question.gapmark));
    // A score of 7.5 out of 10 is a share of 0.75, which selects the look ThreeQuartersOrMore.
    dataskill.setLook(int(GapMarks::band(question.dataque, question.gapmark)));
    objective.setText("Qu. " + question.gapquestionno);
    ff.setVisible(!question.gapfeed.front().isEmpty());
}

void GapSlot::readBack(GapQuestion &question) const
{
    // Typing gives whole numbers only, so reading an untouched slot would cost a teacher's half mark.
    if (datavalue.text() != GapMarks::toText(question.dataque))
        question.dataque = GapMarks::fromTyping(datavalue.text());
}

void GapOverview::OverviewPageFill(const GapReport &report, int page)
{
    // Set first because questionIn depends on it: slot 1 is question 1 on page 1 and question 33
    // on page 2.
    m_page = page;
    for (int slot = 1; slot <= Slots; ++slot) {
        data[slot].fill(report.question(questionIn(slot)));
        data[slot].setVisible(report.asks(questionIn(slot)));
    }
    title.setText(report.titleWithTotals());
    emptyNotice.setVisible(!report.asks(1));
    gapback.setVisible(page == 2);
    forward.setVisible(page == 1 && report.gaprecordcounter > Slots);
}

void GapOverview::readBack(GapReport &report) const
{
    // Hidden slots are read too, but their untouched text leaves their questions as they were.
    for (int slot = 1; slot <= Slots; ++slot)
        data[slot].readBack(report.question(questionIn(slot)));
}
