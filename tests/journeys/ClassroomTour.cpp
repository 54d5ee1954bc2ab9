/*
 * Drives the classroom screens of one subject and checks what is kept of the student's work. The
 * helpers share nothing but the screen on show, so their order matters: openClassMenu leads from
 * the subject list to the class menu, the pads' helpers start and end on that menu, and
 * leaveClassMenu returns to the list, where rewardPoints can start. tourClassroom chains them, and
 * the first test runs that whole tour before it restarts the app to look for the results.
 */
#include "Tours.h"

namespace {

void openClassMenu(StudentApp &app)
{
    app.openSubject();
    app->tap("afl");
}

void leaveClassMenu(StudentApp &app)
{
    app->tap("feedbackback");
    app.leaveSubject();
}

void useBothPads(StudentApp &app)
{
    // The tap's request is kept back until these steps end, so this picture shows the wait. It is
    // then sent and answered before the next picture is taken.
    app.withRequestsHeld([&] {
        app->tap("abcdpad");
        app->savePicture("classroom-please-wait");
    });
    app->savePicture("classroom-multiple-choice");
    app->tap("buttonb");
    app->savePicture("classroom-sent");
    app->tap("feedbacksentmessage.okbutton");

    app->tap("writtenpad");
    app->tap("confused");
    app->savePicture("classroom-written");
    app->tap("savesubject");
    app->tap("feedbacksentmessage.okbutton");
}

void winRace(StudentApp &app)
{
    app->tap("fastestfingerpad");
    app->savePicture("classroom-race");
    app->tap("fingergo");
    app->savePicture("classroom-race-won");
    app.withRequestsHeld([&] {
        app->tap("fastestfingerwinner.nobutton");
        app->savePicture("classroom-race-waiting");
        app->tap("waitingmessage.nobutton");
    });
}

void runQuiz(StudentApp &app)
{
    app->tap("quizpad");
    app->savePicture("classroom-quizzes");
    app->tap("forwardbutton");
    app->tap("importantwebsite1.gotolink");
    app->savePicture("classroom-quiz-card");
    for (int card = 1; card <= 3; ++card)
        app->tap("abutton");
    EXPECT_FALSE(app->isDimmed());
    app->tap("quizzesback");
    app->tap("quizzesback");
}

void markSkillsTest(StudentApp &app)
{
    app->tap("skillspad");
    app->savePicture("classroom-skills-tests");
    app->tap("importantwebsite1.gotolink");
    // The first test looks for cloud3b and cloud6a after a restart, which go with amber3 and red6
    // here, so keep the two places in step.
    for (const char *mark : {"green1", "green2", "amber3", "green4", "amber5", "red6", "amber7", "red8"})
        app->tap(mark);
    app->savePicture("classroom-skill-sheet");
    app->tap("savesubject");
    EXPECT_TRUE(app->shows("importantwebsite1.targettick"));
    app->tap("skillstestback");
}

void readAndPost(StudentApp &app, const QString &text)
{
    app->tap("forumfeedback");
    app->savePicture("classroom-forums");
    app->tap("importantdate1.openforum");
    app->savePicture("classroom-forum-posts");
    app->tap("student3.highlightstudent");
    app->savePicture("classroom-forum-viewer");
    app->tap("forumviewer.submitdate");
    // On a later page studentback goes back one page; on the first page, as at the end of this
    // function, it leaves the posts.
    app->tap("studentforwardbutton");
    app->tap("studentback");

    app->tap("addtolist");
    app->type("forumadd.importantanswer", text);
    app->savePicture("classroom-forum-add");
    app->tap("forumadd.submitdate");
    EXPECT_EQ(app->text("student1.studentresponse"), text);
    app->tap("studentback");
    app->tap("dateback");
}

int rewardPoints(StudentApp &app)
{
    app->tap("rewards");
    app->savePicture("classroom-rewards");
    // The text begins "You have achieved", so the word at index 3 is the number: "You have
    // achieved 12 ..." gives 12. A word that is not a number gives 0, which the check at the end
    // of tourClassroom would catch.
    const int points = app->text("current").section(u' ', 3, 3).toInt();
    app->tap("shieldback");
    return points;
}

// In form data & parts two fields and % begins an escape, so this text comes back whole only if it
// is encoded on the way.
const QString Tip = "Aim for 100%, and don't skip Q1 & Q2";

TEST_F(Journey, WhatAStudentDoesInClassIsKeptAndClassmatesSeeTheirPost)
{
    app.signIn();
    tourClassroom(app);

    // The restart builds a new driver and client, so the marks found below cannot come from the
    // old screens' memory.
    app.restart();
    app.signIn();
    openClassMenu(app);
    app->tap("skillspad");
    app->tap("importantwebsite1.gotolink");
    EXPECT_TRUE(app->shows("cloud3b") && app->shows("cloud6a"));

    app.restart();
    app.signIn("AMIRA");
    openClassMenu(app);
    app->tap("forumfeedback");
    app->tap("importantdate1.openforum");
    EXPECT_EQ(app->text("student1.studentname"), "DEMO");
    EXPECT_EQ(app->text("student1.studentresponse"), Tip);
}

TEST_F(Journey, RewardsFollowWhatTheStudentDoes)
{
    app.signIn();
    const int before = rewardPoints(app);
    app.openSubject();
    app->tap("targets");
    app->tap("smarttarget1.targettick");

    // Restarting also brings the app back to the subject list, where rewardPoints has to start.
    app.restart();
    app.signIn();
    EXPECT_EQ(rewardPoints(app), before + 1);
}

TEST_F(Journey, AClassmateWhoPressesFirstWinsTheRace)
{
    app.signIn();
    openClassMenu(app);
    app->tap("fastestfingerpad");

    // The classmate joins and presses through plain requests, both answered before the app's own
    // tap, so the order of the presses is certain.
    ServiceClient amira(service, "AMIRA");
    ASSERT_TRUE(amira.post("/feedbackfastloginb.php", {{"subject", "MATHS"}}).isAccepted());
    EXPECT_TRUE(amira.post("/feedbackfingergob.php", {{"subject", "MATHS"}}).isAccepted());
    app->tap("fingergo");
    EXPECT_FALSE(app->shows("fastestfingerwinner"));

    app->tap("fingergo");
    EXPECT_TRUE(app->shows("fastestfingerwinner")) << "Nobody else is in the next race";
}

TEST_F(Journey, APostThatDidNotGetInIsGivenBackAsTypedToSendAgain)
{
    app.signIn();
    openClassMenu(app);
    const QString classname = app->stage().state().classfocus;
    app->tap("forumfeedback");
    app->tap("importantdate1.openforum");
    app->tap("addtolist");
    app->type("forumadd.importantanswer", "Worth keeping");
    // This refers into the present driver's stage, which app.restart() would replace. The test
    // restarts only the service, so the reference stays good.
    const ConnectionErrorPanel &panel = app->stage().errorconnectionmessage[1];

    service.restart([&] { app->tap("forumadd.submitdate"); });
    ASSERT_TRUE(app->shows("errorconnectionmessage"));
    // A lost connection and a refusal use the same panel; isRefused tells them apart. Here the
    // service was down, so nothing was refused.
    EXPECT_FALSE(panel.isRefused());
    app->tap("errorconnectionmessage.okbutton");
    EXPECT_EQ(app->text("forumadd.importantanswer"), "Worth keeping");

    // Moved to another class on another device, the student may no longer post in this class's forum.
    ServiceClient elsewhere(service, "DEMO");
    // The ASSERT leaves just this lambda when it fails; the test itself runs on.
    const auto moveTo = [&](const QString &other) {
        ASSERT_TRUE(
            elsewhere
                .post(
                    "/editsubjectsave.php",
                    {{"subject", ""}, {"oldsubject", "MATHS"}, {"classname", other}, {"yearselected", "10"}})
                .isAccepted());
    };
    moveTo("10Z9");
    app->tap("forumadd.submitdate");
    ASSERT_TRUE(app->shows("errorconnectionmessage"));
    EXPECT_TRUE(panel.isRefused());
    app->tap("errorconnectionmessage.okbutton");
    EXPECT_EQ(app->text("forumadd.importantanswer"), "Worth keeping");

    // Back in the class noted at the start, the student sends the same form again, with nothing
    // retyped.
    moveTo(classname);
    app->tap("forumadd.submitdate");
    EXPECT_EQ(app->text("student1.studentresponse"), "Worth keeping");
    EXPECT_TRUE(app->canTap("addtolist"));
}

} // namespace

// Expects a signed-in app on page 1 of the subject list and leaves it there. The rewards come last
// because they are opened from that list.
void tourClassroom(StudentApp &app)
{
    openClassMenu(app);
    app->savePicture("classroom-menu");
    useBothPads(app);
    winRace(app);
    runQuiz(app);
    markSkillsTest(app);
    readAndPost(app, Tip);
    leaveClassMenu(app);
    EXPECT_GT(rewardPoints(app), 0);
}
