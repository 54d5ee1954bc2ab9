/*
 * Fetches the student's reminders on the way to the subject list. If the first date is the mark
 * for no reminder, the panel is skipped; otherwise it is filled, slides in and waits for its
 * button. A request that is turned down or lost is reported and leads to the sign-in screen.
 */
#include "RemindersScreen.h"

#include "app/FieldTextCodec.h"

namespace {

const QString NoReminder = "0";

} // namespace

void RemindersPanel::fill(const ReplyList &reply)
{
    for (int row = 1; row <= Rows; ++row) {
        // Dates and texts alternate: row 3 reads positions 4 and 5.
        date[row].setText(reply[2 * row - 2]);
        reminder[row].setText(FieldTextCodec::decodeFourSteps(reply[2 * row - 1]));
        const bool inUse = date[row].text() != NoReminder;
        date[row].setVisible(inUse);
        reminder[row].setVisible(inUse);
        // Takes the number of the last row in use, so a hidden row before it is counted too.
        if (inUse)
            m_rowsInUse = row;
    }
    emit filled();
}

RemindersScreen::RemindersScreen(AppStage &stage)
    : Screen(stage, Frame::Reminders, "SignIn/RemindersView.qml")
{}

void RemindersScreen::setUp()
{
    // Turned down or lost, the reminders lead back to the sign-in alike.
    const Handler notCome = [this] { onFinishloaderremindererror(); };
    post("/reminders.php", {{"userid", user().iduser}}, Fallback::own(notCome, notCome))
        .onReply([this](const ReplyList &reply) { onLoginCompletereminder(reply); });
}

void RemindersScreen::park()
{
    reminders.park();
}

void RemindersScreen::onLoginCompletereminder(const ReplyList &reply)
{
    if (reply[0] == NoReminder)
        return goTo(Frame::SubjectList);

    reminders.fill(reply);
    slideIn(reminders, Side::Right);
    reminders.submitwebsite.arm([this] { reminderbuttonpress(); });
}

void RemindersScreen::reminderbuttonpress()
{
    // A second press during the slide would start it over.
    reminders.submitwebsite.disarm();
    slideOut(reminders, Side::Left).then([this] { goTo(Frame::SubjectList); });
}

void RemindersScreen::onFinishloaderremindererror()
{
    reportFailure(ErrorPanel::General, [this] {
        overlay().hideFromFull();
        goTo(Frame::SignIn);
    });
}
