/*
 * Shows a subject's targets a page at a time and lets the student tick, enlarge, add and delete
 * them. A load hides the rows, posts the positions of the page and fills the rows from the reply;
 * showPage then slides the list in, lowers the overlay and arms the arrows. Page turns slide the
 * list out first and load when it has gone. The service is told which target is meant by its
 * position in the list, worked out from the page on show. Failed additions and deletions bring
 * back what was there before.
 */
#include "TargetsScreen.h"

#include "app/FieldTextCodec.h"

namespace {

// A page reply holds a date and a text for each row, then these.
constexpr int FirstSetBy = 10;
// One flag a row: places 10 to 14 say who set the target, 15 to 19 whether it is achieved.
constexpr int FirstAchieved = 15;
constexpr int Total = 20;

} // namespace

TargetsScreen::TargetsScreen(AppStage &stage)
    : Screen(stage, Frame::TargetHome, "Subjects/TargetsView.qml")
{
    forward2.hide();
    targets.addtolist.button.arm([this] { targetaddbuttonpress(); });
    for (int number = 1; number <= TargetList::Rows; ++number) {
        // The handlers keep the row number and not a list position, as the same row stands for
        // another target on another page.
        TargetRow &row = targets.smarttarget[number];
        row.targettick.arm([this, number] { targettickbuttonpress(number); });
        row.targetenlarge.arm([this, number] { targetenlargebuttonpress(number); });
        row.deletesubject.arm([this, number] { deletebuttonpress(number); });
    }
}

void TargetsScreen::setUp()
{
    targets.targetsubjectname.setText(subjectfocus());
    targetbackpressed = false;
    targetscreen.turnToFirst();
    showPageNumber();
    targetlistloadall();
}

void TargetsScreen::park()
{
    parkPopups();
    targets.park();
}

void TargetsScreen::showPageNumber()
{
    targets.targetpage.setText(targetscreen.caption());
}

void TargetsScreen::targetlistloadall()
{
    for (TargetRow &row : targets.smarttarget)
        row.hide();
    // Makes earlier guards out of date, so it must come before the new one is made.
    m_load.advance();
    post("/targetspeedy.php", aboutSubject(Form().addNumbered("targetnumber", targetscreen.positions())),
         Fallback::spinner())
        .onList(m_load.guard([this](const ReplyList &reply) { onLoginCompletetargetname1(reply); }));
}

void TargetsScreen::onLoginCompletetargetname1(const ReplyList &reply)
{
    // Set before the loop, because showsRow and isEmpty go by the total.
    targetscreen.setTotal(reply.number(Total).value_or(0));
    for (int index = 0; index < TargetList::Rows; ++index) {
        TargetRow &row = targets.smarttarget[index + 1];
        // The third row, index 2, takes its date from place 4, its text from 5 and its flags from
        // 12 and 17.
        row.targetcreated.setText(reply[2 * index]);
        row.targetcomment.setText(reply.decoded(2 * index + 1));
        // A missing or unreadable number is not equal to 0, so it hides the button.
        row.deletesubject.setVisible(reply.number(FirstSetBy + index) == 0);
        row.objachieved.load(reply.number(FirstAchieved + index) != 0);
        row.setVisible(targetscreen.showsRow(index + 1));
    }
    targets.emptyNotice.setVisible(targetscreen.isEmpty());
    showPage();
}

// Ends a load, and also a failed deletion, where the rows still hold the same page and need no new
// post.
void TargetsScreen::showPage()
{
    slideIn(targets, takeEntrySide(targetbackpressed));
    overlay().hide();
    backbutton2.button.arm([this] { backbuttonpress(); });
    offerNextPage(forward2, targetscreen.hasNextPage(), [this] { forwardbuttonpress2(); });
}

void TargetsScreen::reloadAfterSlide()
{
    slideOut(targets, Side::Left).then([this] { targetlistloadall(); });
}

void TargetsScreen::forwardbuttonpress2()
{
    overlay().show();
    fadeOut(forward2);
    targetscreen.turnForward();
    showPageNumber();
    reloadAfterSlide();
}

void TargetsScreen::backbuttonpress()
{
    overlay().show();
    fadeOut(forward2);
    if (targetscreen.isFirstPage()) {
        // On page 1 there is no earlier page, so back leads to the subject's menu.
        slideOut(targets, Side::Right).then([this] { goTo(focusedMenu()); });
        return;
    }
    // Read by showPage after the load, so that the earlier page enters from the side that suits
    // going back.
    targetbackpressed = true;
    targetscreen.turnBack();
    showPageNumber();
    slideOut(targets, Side::Right).then([this] { targetlistloadall(); });
}

void TargetsScreen::targettickbuttonpress(int number)
{
    OptimisticTick &tick = targets.smarttarget[number].objachieved;
    // The tick changes before the post, so isDone below gives the new state: ticking an open
    // target sends 1. The outcome goes to postTick, to settle the tick by the answer.
    const OptimisticTick::Outcome settle = tick.toggle();
    postTick("/targetachievedornot.php",
             aboutSubject(
                 {{"targetachieved", targetscreen.position(number)}, {"targetvalue", tick.isDone() ? 1 : 0}}),
             ErrorPanel::AddTarget, settle);
}

void TargetsScreen::targetenlargebuttonpress(int number)
{
    const TargetRow &row = targets.smarttarget[number];
    targetviewer.fill(row.targetcreated.text(), row.targetcomment.text());
    openViewer(targetviewer, targetviewer.savesubject);
}

void TargetsScreen::deletebuttonpress(int number)
{
    const TargetRow &row = targets.smarttarget[number];
    // A row without text holds no target to delete.
    if (row.targetcomment.isEmpty())
        return;

    // Fixed at the press, so the message and the request mean the same target.
    const ListPosition targetdelete = targetscreen.position(number);
    targetdeletemessage.fill(targetdelete, row.targetcreated.text());
    confirm(targetdeletemessage, [this, targetdelete] { targetdeleteyesbuttonpress(targetdelete); });
}

void TargetsScreen::targetdeleteyesbuttonpress(ListPosition targetdelete)
{
    overlay().spin();
    slideOut(targetdeletemessage, Side::Left);
    // The list leaves before the answer is known. Either outcome ends in showPage, which brings it
    // back, unless a newer load has overtaken a failure.
    slideOut(targets, Side::Left);
    fadeOut(forward2);
    postDeletion(
        "/targetdelete.php", aboutSubject({{"delnumber", targetdelete}}), ErrorPanel::AddTarget,
        [this] {
            // The deletion may have emptied the last page, so the list starts again from the
            // first.
            targetscreen.turnToFirst();
            showPageNumber();
            targetlistloadall();
        },
        m_load.guard([this] { showPage(); }));
}

void TargetsScreen::targetaddbuttonpress()
{
    // Cleared here and not in openAddForm, which also reopens the form after a failed save, when
    // the text must still be there.
    addtarget.comment.clear();
    openAddForm();
}

void TargetsScreen::openAddForm()
{
    openPopup(addtarget);
    addtarget.savesubject.arm([this] { targetsavebuttonpress(); });
}

void TargetsScreen::targetsavebuttonpress()
{
    // Prevents a second press from sending the target twice; openAddForm arms the button again.
    addtarget.savesubject.disarm();
    slideOut(addtarget, Side::Left);
    overlay().spin();
    // Nothing to save: the same page is loaded again, and its reply lowers the overlay.
    if (addtarget.comment.isEmpty())
        return reloadAfterSlide();

    fadeOut(forward2);
    postWork(
        "/targetadd.php", aboutSubject({{"targetnumber", FieldTextCodec::encode(addtarget.comment.text())}}),
        ErrorPanel::AddTarget, [this] { reloadAfterSlide(); },
        [this] {
            overlay().stopSpinningAtOnce();
            openAddForm();
        });
}
