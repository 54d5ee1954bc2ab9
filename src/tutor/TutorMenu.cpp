/*
 * Loads the student's tutor record on arrival, shows it for editing, saves it, and leads on to the
 * other screens. Most ways out go through moveOnTo(), which marks the way back, slides the record
 * off and changes the frame when the slide ends. Texts that were encoded for sending are decoded
 * on loading, so the two sides must stay matched.
 */
#include "TutorMenu.h"

#include "app/FieldTextCodec.h"

namespace {

// The record's reply holds the attendance and each sanction's count, then these.
constexpr int Ambitions = 6;
// Attendance takes index 0 and the five sanctions take 1 to 5, so another sanction would move both
// constants.
constexpr int HouseFeed = 7;

} // namespace

TutorMenu::TutorMenu(AppStage &stage)
    : Screen(stage, Frame::TutorHome, "Tutor/TutorMenuView.qml")
{
    tutorrecord.savesubjectprofile.button.arm([this] { savetutorprofilebuttonpress(); });
    tutorrecord.interestingfacts.arm([this] { interestingfactbuttonpress(); });
    tutorrecord.tutortarget.arm([this] { tutortargetbuttonpress(); });
    tutorrecord.tutortriumph.arm([this] { tutortriumphbuttonpress(); });
    tutorrecord.tutoroverview.arm([this] { tutoroverviewbuttonpress(); });
    tutorrecord.afl.arm([this] { afltutorbuttonpress(); });
    tutorrecord.importancedates2.arm([this] { importancedatesbuttonpress2(); });
    logout.button.arm([this] { tutorbackbuttonpress(); });
}

void TutorMenu::setUp()
{
    post("/retrievetutorrecordd.php", {{"userid", user().iduser}, {"classname", classfocus()}},
         Fallback::spinner())
        .onList([this](const ReplyList &reply) { onLoginCompletetutrecord(reply); });
}

void TutorMenu::park()
{
    parkPopups();
    tutorrecord.park();
}

void TutorMenu::onLoginCompletetutrecord(const ReplyList &reply)
{
    tutorrecord.attendance.setText(reply[0]);
    for (int number = 1; number <= tutorrecord.sanction.size(); ++number)
        tutorrecord.sanction[number].setText(reply[number]);
    tutorrecord.ambitions.setText(reply.decoded(Ambitions));
    // Line breaks become spaces, so the feed reaches the ticker as a single line.
    tutorrecord.housefeed.setText(reply.decoded(HouseFeed).replace(u'\n', u' '));
    tutorrecordtransin();
}

// Runs only after the reply has filled the record, so the ticker starts on the new text. The entry
// side depends on the mark left by the last way out.
void TutorMenu::tutorrecordtransin()
{
    overlay().hide();
    slideIn(tutorrecord, entrySide(returns().tutorbackpressvalue));
    tutorrecord.housefeed.scrollWords();
}

void TutorMenu::savetutorprofilebuttonpress()
{
    Form record{{"userid", user().iduser}, {"attendance", tutorrecord.attendance.text()}};
    // Each count is sent under its control's object name, so renaming the sanction controls would
    // change the fields that the server receives.
    for (const TextField &count : tutorrecord.sanction)
        record.add({{count.objectName(), count.text()}});
    record.add({{"ambitions", FieldTextCodec::encode(tutorrecord.ambitions.text())}});
    saveBehindOverlay("/updatetutorrecord3.php", record);
}

void TutorMenu::interestingfactbuttonpress()
{
    overlay().show();
    post("/interestingfact.php", {{"userid", user().iduser}}, Fallback::doWithout())
        .onReply([this](const ReplyList &reply) {
            // A reply without a status carries no fact to show, and the viewer stays closed.
            if (reply.hasStatus())
                onLoginCompleteinterestingfact(reply);
        });
}

// The fact is the status text itself, not a value from the reply's list.
void TutorMenu::onLoginCompleteinterestingfact(const ReplyList &reply)
{
    factviewer.factcomment.setText(reply.status());
    openPopup(factviewer);
    factviewer.factdone.arm([this] { factdonebuttonpress(); });
}

void TutorMenu::factdonebuttonpress()
{
    // Disarmed first, so a second tap during the closing does nothing; the next fact arms it
    // again.
    factviewer.factdone.disarm();
    overlay().stopSpinning();
    closePopup(factviewer);
}

// The frame is captured by value because the change happens after the slide, when this call has
// long returned.
void TutorMenu::moveOnTo(Frame frame)
{
    overlay().show();
    returns().tutorbackpressvalue = true;
    slideOut(tutorrecord, Side::Left).then([this, frame] { goTo(frame); });
}

void TutorMenu::tutortargetbuttonpress()
{
    // Set before the move, so the tutor group is already in focus when the target screen is set
    // up.
    state().subjectfocus = TutorGroup;
    moveOnTo(Frame::TargetHome);
}

void TutorMenu::tutortriumphbuttonpress()
{
    // moveOnTo() slides only the record, so the logout button is faded separately here.
    fadeOut(logout);
    moveOnTo(Frame::Extracurricular);
}

void TutorMenu::importancedatesbuttonpress2()
{
    state().importancedatesgoback = DatesOpener::TutorMenu;
    moveOnTo(Frame::ImportantDates);
}

// Fades the record where moveOnTo() would slide it, and changes the frame when the logout button's
// own fade ends.
void TutorMenu::tutorbackbuttonpress()
{
    overlay().show();
    returns().tutorbackpressvalue = true;
    fadeOut(tutorrecord);
    fadeOut(logout).then([this] { goTo(Frame::ToSubjectList); });
}
