/*
 * Wires the menu's buttons to popups run by pads and race, to other screens and to the way back.
 * setUp() resets both popup presenters before the options slide in, from the side that
 * feedbackbackpressvalue gives.
 */
#include "AflMenu.h"

AflMenu::AflMenu(AppStage &stage)
    : Screen(stage, Frame::AflHome, "Classroom/AflMenuView.qml")
{
    feedbackoption.abcdpad.arm([this] { pads.abcdpadbuttonpress(); });
    feedbackoption.writtenpad.arm([this] { pads.writtenpadbuttonpress(); });
    feedbackoption.fastestfingerpad.arm([this] { race.fastestfingerpadbuttonpress(); });
    feedbackoption.quizpad.arm([this] { openScreen(Frame::Quizzes, overlay().showFromClear()); });
    feedbackoption.skillspad.arm([this] { openScreen(Frame::SkillsTests, overlay().show()); });
    feedbackoption.forumfeedback.arm([this] { openScreen(Frame::ForumList, overlay().show()); });
    feedbackoption.gapfeedback.arm([this] { gapfeedbackpress(); });
    feedbackback.arm([this] { feedbackbackbuttonpress(); });
}

void AflMenu::setUp()
{
    pads.reset();
    race.reset();
    feedbackoption.subjectname.setText(subjectfocus());
    slideIn(feedbackoption, takeEntrySide(returns().feedbackbackpressvalue));
    overlay().hide();
}

void AflMenu::park()
{
    parkPopups();
}

void AflMenu::openScreen(Frame frame, Tween &dimming)
{
    // The screen changes at the end of the overlay's tween, not of the panel's slide, so each
    // caller passes in the tween it started.
    dimming.then([this, frame] { goTo(frame); });
    returns().feedbackbackpressvalue = true;
    slideOut(feedbackoption, Side::Left);
}

void AflMenu::gapfeedbackpress()
{
    slideOut(feedbackoption, Side::Left);
    overlay().showFromClear().then([this] { goTo(Frame::GapAnalysis); });
}

void AflMenu::feedbackbackbuttonpress()
{
    // A wait that was cancelled may still fail after the menu is left. The reset in the next
    // setUp() turns this logging off again.
    race.logLateFailures();
    slideOut(feedbackoption, Side::Right);
    overlay().show().then([this] { goTo(focusedMenu()); });
}
