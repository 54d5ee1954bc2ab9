/*
 * Loads the student's activity flags, lets presses toggle them in memory, and sends them all back
 * when saved. The reply to the request made in setUp() fills the flags and ticks before the panel
 * slides in. Both ways out share slideAway(), and change screen only in the step that follows its
 * slide.
 */
#include "ExtracurricularScreen.h"

#include "app/AppStage.h"

ExtracurricularScreen::ExtracurricularScreen(AppStage &stage)
    : Screen(stage, Frame::Extracurricular, "Tutor/ExtracurricularView.qml")
{
    backcurricular.setAlpha(0);
    backcurricular.arm([this] { tutorbackcurricularbuttonpress(); });
    extracurricular.addtolist.arm([this] { tutoraddtriumphbuttonpress(); });
    extracurricular.savesubjectprofile.arm([this] { extracurricularsavesubjectprofilebuttonpress(); });
    // Activities count from 1 on the panel and in the handlers, but their flags lie from 0 in the
    // list, hence the "number - 1" below.
    for (int number = 1; number <= ExtracurricularPanel::Activities; ++number) {
        extracurricular.targettick[number].hide();
        extracurricular.button[number].arm([this, number] { extracurricularbuttonpress(number); });
    }
}

void ExtracurricularScreen::setUp()
{
    fadeOut(stage().world).from(1);
    post("/extracurricularticklist.php", {{"userid", user().iduser}}, Fallback::spinner())
        .onList([this](const ReplyList &reply) { onLoginCompleteextracurricularname1(reply); });
}

void ExtracurricularScreen::park()
{
    extracurricular.setX(Place::Right);
}

void ExtracurricularScreen::leave()
{
    // The backdrop may have stopped half faded, and the next screen needs it.
    stage().world.setAlpha(1);
}

void ExtracurricularScreen::onLoginCompleteextracurricularname1(const ReplyList &reply)
{
    // The ticks are set before the panel slides in, so it never arrives showing those of an
    // earlier visit.
    for (int number = 1; number <= ExtracurricularPanel::Activities; ++number)
        setFlag(number, reply[number - 1]);
    overlay().hide();
    fadeIn(backcurricular);
    slideIn(extracurricular, takeEntrySide(returns().backtocurricular));
}

// The one place where a flag changes, which keeps the stored text and the tick in step. The text
// is stored as given, and only its leading integer decides the tick.
void ExtracurricularScreen::setFlag(int number, const QString &flag)
{
    extracurricularnumber[number - 1] = flag;
    extracurricular.targettick[number].setVisible(leadingInteger(flag) == 1);
}

void ExtracurricularScreen::extracurricularbuttonpress(int number)
{
    const QString &flag = extracurricularnumber[number - 1];
    // An empty flag counts as not ticked, so the first press turns either "" or "0" into "1", and
    // the next one makes it "0".
    setFlag(number, flag.isEmpty() || leadingInteger(flag) == 0 ? "1" : "0");
}

void ExtracurricularScreen::extracurricularsavesubjectprofilebuttonpress()
{
    Form flags{{"userid", user().iduser}};
    // Every flag is sent, not just the changed ones.
    flags.addNumbered("extracurricularnumber", extracurricularnumber);
    saveBehindOverlay("/extracurricularupdate.php", flags, ErrorPanel::TutorArea);
}

Tween &ExtracurricularScreen::slideAway(Side to)
{
    overlay().show();
    // Undoes the fade that setUp() gave the backdrop.
    fadeIn(stage().world);
    returns().tutorbackpressvalue = true;
    // The slide is returned so that the caller can hang its change of screen on it at once, before
    // the tween can finish.
    return slideOut(extracurricular, to);
}

void ExtracurricularScreen::tutoraddtriumphbuttonpress()
{
    fadeOut(backcurricular).from(1);
    slideAway(Side::Left).then([this] { goTo(Frame::TriumphHome); });
}

void ExtracurricularScreen::tutorbackcurricularbuttonpress()
{
    slideAway(Side::Right).then([this] {
        // Cleared before the change of screen, since the flag is shared and setUp's reply handler
        // chooses the entry side by it.
        returns().backtocurricular = false;
        goTo(Frame::TutorHome);
    });
}
