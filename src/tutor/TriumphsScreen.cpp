/*
 * Shows the student's triumphs a page at a time and lets them be read in full, added and deleted.
 * Page turns and saved additions slide the list away, load the page that targetscreen stands on,
 * and slide the new rows in. The page position is therefore changed before a load begins, and the
 * total from the reply is stored before rows and buttons are shown.
 */
#include "TriumphsScreen.h"

#include "app/FieldTextCodec.h"

namespace {

// A page reply holds a date and a text for each row, then this.
constexpr int Total = 10;

} // namespace

TriumphsScreen::TriumphsScreen(AppStage &stage)
    : Screen(stage, Frame::TriumphHome, "Tutor/TriumphsView.qml")
{
    forward2.hide();
    backtriumph.hide();
    backtriumph.arm([this] { backtriumphbuttonpress(); });
    triumphs.addtolist.button.arm([this] { targetaddbuttonpresstriumph(); });
    for (int number = 1; number <= TriumphList::Rows; ++number) {
        TriumphRow &row = triumphs.triumph[number];
        row.targetenlarge.arm([this, &row] { targetenlargebuttonpresstriumph(row); });
        // The row number is captured, not a list position, because the position depends on the
        // page in view at the time of the tap.
        row.deletesubject.arm([this, number] { deletebuttonpresstriumph(number); });
    }
}

// Page and back flag are reset before the load, so each arrival starts on page one whatever the
// last visit left behind.
void TriumphsScreen::setUp()
{
    fade(backtriumph, 1).from(0);
    triumphbackpressed = false;
    targetscreen.turnToFirst();
    showPageNumber();
    triumphlistloadall();
}

void TriumphsScreen::park()
{
    parkPopups();
    triumphs.park();
}

void TriumphsScreen::triumphlistloadall()
{
    for (TriumphRow &row : triumphs.triumph)
        row.hide();
    // The epoch advances before guard() is called, so the reply handler is bound to this load and
    // not to the one before.
    m_load.advance();
    post("/triumphauthorc.php", aboutStudent(Form().addNumbered("targetnumber", targetscreen.positions())),
         Fallback::spinner())
        .onList(m_load.guard([this](const ReplyList &reply) { onLoginCompletetriumphname1(reply); }));
}

void TriumphsScreen::onLoginCompletetriumphname1(const ReplyList &reply)
{
    // Two values belong to each row, so row 2 reads its date at index 2 and its text at 3. Only
    // the text is decoded.
    int position = 0;
    for (TriumphRow &row : triumphs.triumph) {
        row.triumphcreated.setText(reply[position++]);
        row.triumphcomment.setText(reply.decoded(position++));
    }
    // A missing total counts as 0. It must be set before the two calls below, which ask
    // targetscreen which rows exist, whether the list is empty and whether a next page follows.
    targetscreen.setTotal(reply.number(Total).value_or(0));
    triumphbuttonremoval();
    forwardonshow2triumph();
}

void TriumphsScreen::triumphbuttonremoval()
{
    for (int number = 1; number <= TriumphList::Rows; ++number)
        triumphs.triumph[number].setVisible(targetscreen.showsRow(number));
    triumphs.emptyNotice.setVisible(targetscreen.isEmpty());
}

// Ends a load, and also brings the unchanged list back after a deletion that failed.
void TriumphsScreen::forwardonshow2triumph()
{
    backtriumph.show();
    offerNextPage(forward2, targetscreen.hasNextPage(), [this] { forwardbuttonpress2triumph(); });
    slideIn(triumphs, takeEntrySide(triumphbackpressed));
    overlay().hide();
}

// Returns the list's tween so that a caller can chain what must wait until the list is out of
// sight.
Tween &TriumphsScreen::slideAway(Side to)
{
    overlay().show();
    fadeOut(forward2);
    return slideOut(triumphs, to);
}

// Callers turn the page first: both the page label and the load after the slide read the position
// from targetscreen.
void TriumphsScreen::reloadAfterSlide(Side to)
{
    showPageNumber();
    slideAway(to).then([this] { triumphlistloadall(); });
}

void TriumphsScreen::forwardbuttonpress2triumph()
{
    targetscreen.turnForward();
    reloadAfterSlide(Side::Left);
}

void TriumphsScreen::backtriumphbuttonpress()
{
    if (targetscreen.isFirstPage()) {
        fadeOut(backtriumph);
        slideAway(Side::Right).then([this] {
            // Set before the frame changes, so the mark is in place when the next screen is set
            // up.
            returns().backtocurricular = true;
            goTo(Frame::Extracurricular);
        });
    } else {
        triumphbackpressed = true;
        targetscreen.turnBack();
        reloadAfterSlide(Side::Right);
    }
}

void TriumphsScreen::targetenlargebuttonpresstriumph(const TriumphRow &row)
{
    triumphviewer.fill(row.triumphcreated.text(), row.triumphcomment.text());
    openViewer(triumphviewer, triumphviewer.savesubject);
}

void TriumphsScreen::deletebuttonpresstriumph(int number)
{
    const TriumphRow &row = triumphs.triumph[number];
    // A row without text has nothing to delete, so no question is asked.
    if (row.triumphcomment.isEmpty())
        return;

    // Fixed here and carried through the question, so the position shown and the position posted
    // are the same.
    const ListPosition targetdelete = targetscreen.position(number);
    triumphdeletemessage.fill(targetdelete, row.triumphcreated.text());
    confirm(triumphdeletemessage, [this, targetdelete] { triumphdeleteyesbuttonpress(targetdelete); });
}

// The list leaves before the answer is known. Success reloads from page one; failure slides the
// rows still held back in without a new load.
void TriumphsScreen::triumphdeleteyesbuttonpress(ListPosition targetdelete)
{
    slideOut(triumphdeletemessage, Side::Left);
    slideAway(Side::Left);
    postDeletion(
        "/triumphdelete.php", aboutStudent({{"delnumber", targetdelete}}), ErrorPanel::TutorArea,
        [this] {
            targetscreen.turnToFirst();
            showPageNumber();
            triumphlistloadall();
        },
        m_load.guard([this] { forwardonshow2triumph(); }));
}

void TriumphsScreen::targetaddbuttonpresstriumph()
{
    addtriumph.comment.clear();
    openAddForm();
}

// Leaves the comment as it is, so a failed save can reopen the form with the typed text. A fresh
// form is cleared by targetaddbuttonpresstriumph() before it comes here.
void TriumphsScreen::openAddForm()
{
    openPopup(addtriumph);
    addtriumph.savesubject.arm([this] { targetsavebuttonpresstriumph(); });
}

void TriumphsScreen::targetsavebuttonpresstriumph()
{
    // Disarmed first, so a second tap while the form slides out cannot post the triumph twice;
    // openAddForm() arms it again.
    addtriumph.savesubject.disarm();
    slideOut(addtriumph, Side::Left);
    // An empty comment posts nothing; the current page is simply loaded again.
    if (addtriumph.comment.isEmpty())
        return reloadAfterSlide(Side::Left);

    overlay().spin();
    fadeOut(forward2);
    postWork(
        "/triumphadd.php",
        aboutStudent({{"targetnumber", FieldTextCodec::encode(addtriumph.comment.text())}}),
        ErrorPanel::TutorArea, [this] { reloadAfterSlide(Side::Left); },
        [this] {
            overlay().stopSpinningAtOnce();
            openAddForm();
        });
}
