/*
 * Shows the cached grades as one group of markers per year, placed in setUp and then shown or
 * hidden by the year buttons. The cache is shared and only read here. Buttons and marker groups
 * are both numbered from 1, so number 1 is year 7 in each.
 */
#include "GraphScreen.h"

GraphScreen::GraphScreen(AppStage &stage, std::shared_ptr<const GradeCache> cache)
    : Screen(stage, Frame::GraphHome, "Subjects/GraphView.qml")
    , m_cache(std::move(cache))
{
    for (int number = 1; number <= GradeCache::Years; ++number) {
        graphtool.yearselected[number].yearname.setText(QString::number(YearTab::yeargroupOf(number)));
        graphtool.yearselected[number].yearselect.arm([this, number] { yearselectedpress(number); });
    }
    graphtool.ks2result.setObjectName("KS2result");
    graphtool.websites.arm([this] { openViewer(gradesdescribed, gradesdescribed.submitwebsite); });
    graphtoolbackbutton.arm([this] { graphtoolbackbuttonpress(); });
}

void GraphScreen::setUp()
{
    graphtool.graphtitle.setText(subjectfocus());
    for (int number = 1; number <= GradeCache::Years; ++number) {
        const GradeCache::Year &year = m_cache->years.at(number - 1);
        graphtool.year[number].place(year);
        // There is one KS2 marker for all years, so the last year whose text has a value sets its
        // height.
        graphtool.ks2result.place(year.grades[GradeCache::Ks2]);
    }
    slideIn(graphtool, Side::Right).then([this] { overlay().hide(); });
}

void GraphScreen::park()
{
    // As on the subject menu, the grade descriptions stay where they are.
    graphtool.park();
}

void GraphScreen::yearselectedpress(int number)
{
    GraphYear &year = graphtool.year[number];
    year.setVisible(!year.isVisible());
    // The mark is taken from the new visibility, so button and markers stay in step.
    graphtool.yearselected[number].graphyearselect.setMarked(year.isVisible());
}

void GraphScreen::graphtoolbackbuttonpress()
{
    overlay().dim().from(0);
    overlay().spin();
    // The frame changes only when the slide has ended, so the panel is seen leaving.
    slideOut(graphtool, Side::Right).then([this] { goTo(Frame::SubjectHome); });
}
