/*
 * Shows the homework five entries to a page, where each can be ticked, opened, deleted or added
 * to. The page reply sets the total and fills the rows, and the base class then presents them.
 * Adding and enlarging share one form: both go through enlargebuttonpress(), which remembers the
 * entry as it was opened. On submission that copy decides between cancelling and posting.
 */
#include "HomeworkScreen.h"

#include "app/FieldTextCodec.h"
#include "platform/Log.h"

namespace {

// A page reply holds these for each row, and then the total.
enum Column { Subject, Day, Month, Task, Done, Columns };
// Five columns for five rows fill indexes 0 to 24, which puts the total at 25.
constexpr int Total = Columns * HomeworkList::Rows;

} // namespace

HomeworkScreen::HomeworkScreen(AppStage &stage)
    : OrganiserListScreen(stage, Frame::HomeworkList, "Organiser/HomeworkView.qml", HomeworkList::Rows)
{
    homeworkback.arm([this] { backbuttonpress(); });
    homeworkrecord.addtolist.arm([this] { homeworkaddtolistbuttonpress(); });
    for (int number = 1; number <= HomeworkList::Rows; ++number) {
        HomeworkRow &row = homeworkrecord.homework[number];
        row.targettick.arm([this, number] { homeworktickbuttonpress(number); });
        row.targetenlarge.arm([this, number] { homeworkenlargebuttonpress(number); });
        row.deletesubject.arm([this, number] { homeworkdelbuttonpress(number); });
    }
}

void HomeworkScreen::park()
{
    OrganiserListScreen::park();
}

void HomeworkScreen::loadPage()
{
    requestPage("/homeworknamed.php", {{"userid", user().iduser}}, "homeworknumber",
                [this](const ReplyList &reply) { onLoginCompletehomeworkname(reply); });
}

void HomeworkScreen::onLoginCompletehomeworkname(const ReplyList &reply)
{
    // Without a total, this page counts as full and as the last.
    screennumber.setTotal(reply.number(Total).value_or(screennumber.position(HomeworkList::Rows)));
    for (int number = 1; number <= HomeworkList::Rows; ++number) {
        HomeworkRow &row = homeworkrecord.homework[number];
        // Row 2 starts at 5: subject 5, day 6, month 7, task 8 and done 9. The reply's order
        // differs from that of HomeworkEntry.
        const int first = Columns * (number - 1);
        row.homeworksubject.setText(reply[first + Subject]);
        row.homeworkday.setText(reply[first + Day]);
        row.homeworkmonth.setText(reply[first + Month]);
        // The task is decoded here because it is encoded when it is posted.
        row.homeworktask.setText(reply.decoded(first + Task));
        // A missing or unreadable number is not equal to 1, so the homework then counts as not
        // done.
        row.completed.load(reply.number(first + Done) == 1);
        row.setVisible(screennumber.showsRow(number));
    }
}

void HomeworkScreen::returnToOpener()
{
    const auto goToOpener = [this] {
        goTo(state().homeworkchoice == HomeworkOpener::SubjectList ? Frame::SubjectList
                                                                   : Frame::HomeworkRecord);
    };
    // The flag is set when the grade record opens this list, and that path slides. Otherwise the
    // list and its back button fade together, and the screen changes after the list's fade.
    if (returns().homeworkannualbackpressvalue) {
        slideOut(homeworkrecord, Side::Right).then(goToOpener);
    } else {
        fadeOut(homeworkback);
        fadeOut(homeworkrecord).then(goToOpener);
    }
}

void HomeworkScreen::homeworktickbuttonpress(int number)
{
    // The tick changes at once, before the service has answered. The outcome it returns must be
    // called with the result, stored or not, so that the tick can settle.
    const OptimisticTick::Outcome settle = homeworkrecord.homework[number].completed.toggle();
    postTick("/homeworktick.php",
             {{"userid", user().iduser}, {"homeworktick", screennumber.position(number)}},
             ErrorPanel::AddHomework, [settle](bool stored) {
                 if (stored)
                     qCDebug(plannerLog, "Completed changed");
                 settle(stored);
             });
}

void HomeworkScreen::homeworkdelbuttonpress(int number)
{
    // On the second page, row 1 is not the first entry, so the position is sent and not the row
    // number. It is captured with the form before the question is answered.
    const Form entry{{"userid", user().iduser}, {"homeworknumber", screennumber.position(number)}};
    confirmDeletion(homeworkdeletemessage, homeworkrecord.homework[number].homeworksubject.text(),
                    [this, entry] { deleteEntry("/homeworkdelete.php", entry, ErrorPanel::AddHomework); });
}

void HomeworkScreen::homeworkaddtolistbuttonpress()
{
    fadeOut(forward);
    // The mark tells the form's two uses apart, and has to be set on both paths because the same
    // form is used again.
    homeworkview.purpose.setMarked(false);
    enlargebuttonpress({});
}

void HomeworkScreen::homeworkenlargebuttonpress(int number)
{
    homeworkview.purpose.setMarked(true);
    enlargebuttonpress(homeworkrecord.homework[number].entry());
}

void HomeworkScreen::enlargebuttonpress(const HomeworkEntry &entry)
{
    homeworkview.setEntry(entry);
    // The handler keeps its own copy of the entry. If a failed post brings the form back, the next
    // submission is still compared with what was first opened, not with the failed attempt.
    openForm(homeworkview, [this, entry] { homeworkdonebuttonpress(entry); });
}

void HomeworkScreen::homeworkdonebuttonpress(const HomeworkEntry &opened)
{
    const HomeworkEntry entry = homeworkview.entry();
    // An entry opened and left alone equals its copy and is not posted, which would add a
    // duplicate. A new entry without a subject is dropped too, even if its task or date was filled
    // in.
    if (entry.subject.isEmpty() || entry == opened) {
        // The forward button was faded out when a new entry was begun, so it comes back here if
        // there is a page for it to turn to.
        if (screennumber.hasNextPage())
            fadeIn(forward);
        return cancelForm();
    }

    // The service cannot change an entry, so a changed one is added beside the old.
    postEntry("/homeworknew.php",
              {{"userid", user().iduser},
               {"subject", entry.subject},
               {"task", FieldTextCodec::encode(entry.task)},
               {"dueday", entry.day},
               {"duemonth", entry.month}},
              ErrorPanel::AddHomework);
}
