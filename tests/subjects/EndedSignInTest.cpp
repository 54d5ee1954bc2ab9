/*
 * Checks what the app does when the service answers that a sign-in has ended: a panel says so, and
 * its OK or the recovery button leads to the sign-in screen. The tests script the service by path,
 * with standing replies, single expected ones and held requests that are released later. Holding
 * lets a test choose whether an ending comes before, after or between other answers. Much of the
 * checking concerns which names and password the sign-in screen then offers, and that late answers
 * leave the screen on show alone.
 */
#include "signin/SignInArea.h"
#include "subjects/SubjectsArea.h"
#include "support/ScreenTest.h"

namespace {

/// The sign-in screen beside the subjects, for a sign-in that the service ends while the student works.
struct EndedSignInTest : ScreenTest
{
    EndedSignInTest()
        : ScreenTest([](AppStage &stage) {
            addSignInScreens(stage);
            addSubjectsScreens(stage);
        })
    {
        // A standing reply, so reloads of this list are answered in every test that doesn't hold
        // or script the path. It has five pairs of a date and a text, then ten zeros and the
        // closing 5.
        service.allow("/targetspeedy.php", [](const Fields &) {
            QStringList rows;
            for (int row = 1; row <= 5; ++row)
                rows << "01/09/2026" << QString("Target %1").arg(row);
            return listReply(rows << QStringList(10, "0") << "5");
        });
    }

    ConnectionErrorPanel &panel() { return app.stage().signinended; }

    void serveTheSubjectList()
    {
        service.allow(List, listReply({"TUTOR", "MATHS", "", "", "", "", "", "", "", "", "2"}));
    }

    static inline const QByteArray List = "/subjectnamespeedy.php";

    // The defaults are the names the tests start from. The password must be empty here, so the
    // test of a remembered password, which expects it filled in, makes its own checks.
    void expectSignInScreenWithTheNamesKept(const QString &centre = "12345", const QString &userName = "PAT")
    {
        EXPECT_EQ(app.frame(), Frame::SignIn);
        EXPECT_EQ(app.text("logincentreid"), centre);
        EXPECT_EQ(app.text("loginuserid"), userName);
        EXPECT_EQ(app.text("loginpassword"), "");
        EXPECT_TRUE(app.canTap("loginbutton"));
        EXPECT_FALSE(app.isDimmed());
        EXPECT_EQ(state().user, SignedInUser());
    }
};

TEST_F(EndedSignInTest, AnEndedSignInIsSaidOnceAndItsOkLeadsToTheSignInScreenWithTheNamesKept)
{
    for (const int status : {403, 401}) {
        SCOPED_TRACE(status);
        // Set on each round, because the round before ended with an empty user.
        state().user = {"7", "10", "12345", "PAT", "4321"};
        arriveAt(Frame::TargetHome);
        // Two ticks on their way at once, and the second answered after the first has ended the sign-in.
        service.hold("/targetachievedornot.php");
        // One hold for each of the two ticks below. Both must be in place before the taps.
        service.hold("/targetachievedornot.php");
        app.tap("smarttarget1.targettick");
        app.tap("smarttarget3.targettick");
        service.release("/targetachievedornot.php", signInEnded(status));
        app.settle();
        ASSERT_TRUE(app.shows("signinended"));
        EXPECT_EQ(panel().title(), "Signed out");
        EXPECT_TRUE(panel().message().contains("hasn’t been saved"));
        EXPECT_FALSE(app.shows("loadingbar"));
        EXPECT_FALSE(app.canTap("smarttarget2.targettick")) << "The screen behind takes no more work";
        app.savePicture("signin-ended");

        // The second tick's answer comes while the panel is already up, and must neither leave the
        // screen nor do away with the panel.
        service.release("/targetachievedornot.php", signInEnded(status));
        app.settle();
        EXPECT_EQ(app.frame(), Frame::TargetHome) << "Only the panel's OK leaves the screen";
        app.tap("signinended.okbutton");
        expectSignInScreenWithTheNamesKept();
        EXPECT_FALSE(app.shows("signinended"));
    }

    // Only the password is typed: the centre and user name left on the screen must be enough to
    // sign in again.
    app.type("loginpassword", "4321");
    service.expect("/loginspeedy.php", statusReply("7,10"));
    service.expect("/reminders.php", listReply({"0"}));
    service.allow("/subjectnamespeedy.php",
                  listReply({"TUTOR", "MATHS", "", "", "", "", "", "", "", "", "1"}));
    app.tap("loginbutton");
    EXPECT_EQ(app.frame(), Frame::SubjectList);
    EXPECT_EQ(state().user.iduser, "7");
}

TEST_F(EndedSignInTest, AnEndedSignInAnsweredAfterItsVisitOrOnTheSignInScreenSignsNobodyOut)
{
    service.hold("/targetspeedy.php");
    arriveAt(Frame::TargetHome);
    // Recovery starts the load again, and the standing reply answers it. The held request then
    // belongs to a visit that is over.
    app.tap("crashed");
    service.release("/targetspeedy.php", signInEnded());
    app.settle();
    EXPECT_FALSE(app.shows("signinended")) << "The visit that asked is over";
    EXPECT_EQ(state().user.iduser, "7");
    EXPECT_TRUE(app.canTap("smarttarget1.targettick"));

    // On the sign-in screen nobody is signed in: a 403 there turns down the sign-in itself.
    arriveAt(Frame::SignIn);
    app.type("logincentreid", "12345");
    app.type("loginuserid", "PAT");
    app.type("loginpassword", "4321");
    service.expect("/loginspeedy.php", signInEnded());
    app.tap("loginbutton");
    EXPECT_FALSE(app.shows("signinended"));
    EXPECT_EQ(app.text("phpmessage"), "Login details not recognised.");
    EXPECT_TRUE(app.canTap("loginbutton"));
}

TEST_F(EndedSignInTest, AfterAnEndedSignInTheSignInScreenOffersTheNamesTheServiceHolds)
{
    serveTheSubjectList();
    struct Case
    {
        // Labels the case in the trace of a failure.
        const char *name;
        std::function<void()> answer; // Answers the profile's save, and ends the sign-in on the way.
        QString centre;
        QString userName;
    };
    const std::vector<Case> cases{
        {"the save ended it", [this] { service.release("/checkprofile4.php", signInEnded()); }, "12345",
         "PAT"},
        {"a reload ended it while the save was on its way",
         [this] {
             // The reload meets the ending while the save is still held. The accepted save then
             // comes too late to change the names offered.
             service.expect(List, signInEnded());
             app.tap("crashed");
             ASSERT_TRUE(app.shows("signinended"));
             service.release("/checkprofile4.php", accepted());
         },
         "12345", "PAT"},
        {"the save was kept after a reload",
         [this] {
             // This first reload gets the standing list, so the sign-in is still good when the
             // save is accepted. Only the second reload ends it, and by then the new names count.
             app.tap("crashed");
             service.release("/checkprofile4.php", accepted());
             app.settle();
             service.expect(List, signInEnded());
             app.tap("crashed");
         },
         "99X", "KIM"},
        {"the save was kept",
         [this] {
             // Scripted before the save is released, because accepting the save leads to another
             // request for the list, and that request meets the ending.
             service.expect(List, signInEnded());
             service.release("/checkprofile4.php", accepted());
         },
         "99X", "KIM"},
    };
    // Typed as 99x and kim, the new names are expected back as 99X and KIM when the save was
    // accepted in time. Otherwise the old 12345 and PAT return.
    for (const Case &ending : cases) {
        SCOPED_TRACE(ending.name);
        state().user = {"7", "10", "12345", "PAT", "4321"};
        arriveAt(Frame::SubjectList);
        app.tap("edityourprofile");
        app.type("editprofile.centreid", "99x");
        app.type("editprofile.userid", "kim");
        // The save must still be open when the case's own answer runs, since the cases differ in
        // what happens before it is answered.
        service.hold("/checkprofile4.php");
        app.tap("saveprofile");
        ending.answer();
        app.settle();
        ASSERT_TRUE(app.shows("signinended"));
        app.tap("signinended.okbutton");
        expectSignInScreenWithTheNamesKept(ending.centre, ending.userName);
        // Nothing noted about the save may outlast the sign-in, or it could carry over into the
        // next one.
        EXPECT_FALSE(state().serviceHolds);
    }
}

TEST_F(EndedSignInTest, ARememberedPasswordRefusedAfterAnEndedSignInIsNotFilledInAgain)
{
    serveTheSubjectList();
    arriveAt(Frame::SignIn);
    app.type("logincentreid", "12345");
    app.type("loginuserid", "PAT");
    app.type("loginpassword", "4321");
    // Ticked before signing in, so that 4321 is remembered along with PAT, the name of this
    // sign-in.
    app.tap("rememberpassword");
    service.expect("/loginspeedy.php", statusReply("7,10"));
    service.expect("/reminders.php", listReply({"0"}));
    app.tap("loginbutton");
    ASSERT_EQ(app.frame(), Frame::SubjectList);
    // The remembered names are those of the sign-in, and the school now has others.
    app.tap("edityourprofile");
    app.type("editprofile.userid", "kim");
    service.expect("/checkprofile4.php", accepted());
    app.tap("saveprofile");

    // The password is changed elsewhere, which ends this sign-in.
    service.expect(List, signInEnded());
    app.tap("crashed");
    app.tap("signinended.okbutton");
    EXPECT_EQ(app.text("loginuserid"), "KIM");
    // The remembered password is offered beside KIM, although it was stored with PAT. The refusal
    // below therefore has to reach the stored secret as well as the field.
    ASSERT_EQ(app.text("loginpassword"), "4321");
    service.expect("/loginspeedy.php", refused());
    app.tap("loginbutton");
    EXPECT_EQ(app.text("loginpassword"), "");
    EXPECT_TRUE(device.protectedStorage.secrets.isEmpty());
    // Arriving afresh brings back the remembered name PAT, but no password, since the secret is
    // gone.
    arriveAt(Frame::SignIn);
    EXPECT_EQ(app.text("loginuserid"), "PAT");
    EXPECT_EQ(app.text("loginpassword"), "");
}

TEST_F(EndedSignInTest, RecoveryTappedWhileTheEndIsSaidLeadsToTheSignInScreenToo)
{
    arriveAt(Frame::TargetHome);
    service.expect("/targetachievedornot.php", signInEnded());
    app.tap("smarttarget2.targettick");
    ASSERT_TRUE(app.shows("signinended"));
    // The recovery button works while the panel is up, and here it does the work of the panel's OK
    // instead of loading the screen again.
    app.tap("crashed");
    expectSignInScreenWithTheNamesKept();
    EXPECT_FALSE(app.shows("signinended"));
    EXPECT_FALSE(app.stage().signinended.okbutton.isArmed());
}

TEST_F(EndedSignInTest, TheSpinnersHintNeverBlamesTheWaitForANo)
{
    const BusyOverlay &overlay = app.stage().overlay;
    service.hold("/targetspeedy.php");
    arriveAt(Frame::TargetHome);
    // One second past the delay, so that the hint is due.
    app.advance(BusyOverlay::HintDelay + 1s);
    ASSERT_TRUE(app.shows("recoveryhint"));
    EXPECT_TRUE(overlay.hint().startsWith("Taking a while?"));

    // A pause answers a load that has no word of its own for it: the spinner stays, and the hint says why.
    service.expect("/targetspeedy.php", paused());
    app.tap("crashed");
    // No time is advanced after the refusal: the hint shows at once, without a new delay.
    EXPECT_TRUE(app.shows("recoveryhint"));
    EXPECT_TRUE(overlay.hint().startsWith("Your school said no")) << overlay.hint().toStdString();
    // Waiting past the delay again must not bring back the wording about a slow answer.
    app.advance(BusyOverlay::HintDelay + 1s);
    EXPECT_TRUE(overlay.hint().startsWith("Your school said no"));
    app.savePicture("hint-after-a-no");

    // The pause was scripted for one request, so this reload gets the standing reply and the
    // spinner goes.
    app.tap("crashed");
    EXPECT_FALSE(app.shows("recoveryhint"));
    EXPECT_TRUE(app.canTap("smarttarget1.targettick"));
}

TEST_F(EndedSignInTest, ALateNoToAProfileSaveLeavesTheSpinnerOfTheScreenOnShowToItsOwnWait)
{
    const BusyOverlay &overlay = app.stage().overlay;
    serveTheSubjectList();
    state().user = {"7", "10", "12345", "PAT", "4321"};
    arriveAt(Frame::SubjectList);
    app.tap("edityourprofile");
    app.type("editprofile.userid", "kim");
    service.hold("/checkprofile4.php");
    app.tap("saveprofile");

    // The student reloads, and the list is slow to come; the save is then turned down.
    service.hold(List);
    // The reload leaves two requests open: the save from the earlier visit and the list that the
    // spinner now waits for.
    app.tap("crashed");
    service.release("/checkprofile4.php", paused());
    app.advance(BusyOverlay::HintDelay + 1s);
    ASSERT_TRUE(app.shows("recoveryhint"));
    // The refusal belongs to the save, so the hint must still speak of a slow wait, which is true
    // of the list.
    EXPECT_TRUE(overlay.hint().startsWith("Taking a while?")) << overlay.hint().toStdString();
    // The save was turned down, so the typed kim must not replace the name in the state.
    EXPECT_EQ(state().user.editableloginusername, "PAT");

    // Only the list's own answer ends the wait and takes the hint away.
    service.release(List, listReply({"TUTOR", "MATHS", "", "", "", "", "", "", "", "", "2"}));
    app.settle();
    EXPECT_FALSE(app.shows("recoveryhint"));
}

} // namespace
