/*
 * Shows a student's performance records one page at a time, with saving and a popup for adding a
 * subject. Every page passes through retrieveall(), whose reply fills the sheet, sets the total,
 * and slides the sheet in. Turning a page therefore first moves the page position and then
 * fetches. The overlay goes up when a page is left and comes down once the next is ready.
 */
#include "OverviewScreen.h"

OverviewScreen::OverviewScreen(AppStage &stage)
    : Screen(stage, Frame::PerformanceOverview, "Tutor/OverviewView.qml")
{
    forward.hide();
    forward.button.arm([this] { forwardpobuttonpress(); });
    poback.arm([this] { pobackbuttonpress(); });
    performanceoverview.addtolist.arm([this] { poaddsubjectbuttonpress(); });
    performanceoverview.savesubjectprofile.button.arm([this] { saveperformanceoverviewbuttonpress(); });
}

void OverviewScreen::setUp()
{
    performancebackpressed = false;
    screennumber.turnToFirst();
    retrieveall();
}

void OverviewScreen::park()
{
    parkPopups();
    performanceoverview.park();
}

void OverviewScreen::retrieveall()
{
    m_load.advance();
    post("/dataretrievef.php",
         {{"userid", user().iduser},
          {"datanumber1", screennumber.position(1)},
          {"yeargroup", user().yeargroup}},
         Fallback::spinner())
        .onList(m_load.guard([this](const ReplyList &reply) { onLoginCompletedataretrieve(reply); }));
}

void OverviewScreen::onLoginCompletedataretrieve(const ReplyList &reply)
{
    performanceoverview.fill(reply);
    // Without a total, this page counts as full and as the last.
    screennumber.setTotal(OverviewSheet::totalIn(reply).value_or(screennumber.position(OverviewSheet::Rows)));
    // The forward button and the row visibility both depend on the total, so they follow
    // setTotal().
    forwardonshowpo();
    datatransitionin();
}

void OverviewScreen::forwardonshowpo()
{
    // Turning a page fades the button to nothing, so its alpha has to be restored as well as its
    // visibility.
    forward.setAlpha(1);
    forward.setVisible(screennumber.hasNextPage());
}

void OverviewScreen::datatransitionin()
{
    for (int number = 1; number <= OverviewSheet::Rows; ++number)
        performanceoverview.data[number].setVisible(screennumber.showsRow(number));
    performanceoverview.emptyNotice.setVisible(screennumber.isEmpty());
    overlay().hide();
    slideIn(performanceoverview, takeEntrySide(performancebackpressed));
}

void OverviewScreen::forwardpobuttonpress()
{
    overlay().show();
    screennumber.turnForward();
    slideOut(performanceoverview, Side::Left);
    // The fetch waits for the fade. Otherwise an early reply could restore the button while it is
    // still fading.
    fadeOut(forward).then([this] { retrieveall(); });
}

void OverviewScreen::pobackbuttonpress()
{
    overlay().show();
    fadeOut(forward);
    // Noted before the page turns. From the second page it becomes true, and the first page's
    // entry side is then chosen by it; from the first page it is false, as the screen is left.
    performancebackpressed = !screennumber.isFirstPage();
    slideOut(performanceoverview, Side::Right).then([this] {
        if (screennumber.isFirstPage())
            return goTo(Frame::TutorHome);
        screennumber.turnBack();
        retrieveall();
    });
}

void OverviewScreen::saveperformanceoverviewbuttonpress()
{
    // Must come before fields() is read, so that the form carries the spread value.
    performanceoverview.spreadSharedValue();
    Form page{{"userid", user().iduser}, {"yeargroup", user().yeargroup}};
    saveBehindOverlay("/posaveall3.php", page.add(performanceoverview.fields()));
}

void OverviewScreen::poaddsubjectbuttonpress()
{
    overlay().show();
    slideOut(performanceoverview, Side::Left);
    addnewsubject2.clear();
    slideIn(addnewsubject2, Side::Right);
    addnewsubject2.subjectsubmit2.arm([this] { posubjectsubmitbuttonpress(); });
}

void OverviewScreen::posubjectsubmitbuttonpress()
{
    const NewSubject subject = addnewsubject2.typed();
    // A blank form cancels and brings the sheet back. One that is neither blank nor fit to be
    // added does nothing, and the popup stays armed for another try.
    if (subject.isBlank()) {
        addnewsubject2.subjectsubmit2.disarm();
        overlay().hideFromFull();
        slideOut(addnewsubject2, Side::Left);
        slideIn(performanceoverview, Side::Right);
    } else if (subject.canBeAdded()) {
        addnewsubject2.subjectsubmit2.disarm();
        // Given back with what was typed, it can be sent again, or emptied to cancel.
        slideOut(addnewsubject2, Side::Left);
        // Success fetches the page again, which also brings the sheet back. Failure returns the
        // popup without clear(), and arms its button again because it was disarmed above.
        postWork(NewSubject::Endpoint, subject.formFor(user()), ErrorPanel::General,
                 m_load.guard([this] { retrieveall(); }), m_load.guard([this] {
                     slideIn(addnewsubject2, Side::Right);
                     addnewsubject2.subjectsubmit2.arm([this] { posubjectsubmitbuttonpress(); });
                 }));
    }
}
