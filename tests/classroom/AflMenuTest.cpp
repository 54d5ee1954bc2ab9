/*
 * Drives the feedback menu through a whole app with a scripted service: its ways to other screens,
 * the multiple-choice pad and the written pad. Answers are set up with expect() or hold() before
 * the tap that causes the request. Tests that look at a moment within an animation freeze after
 * the tap and advance the clock by hand, while the others let the app settle.
 */
#include "ClassroomTest.h"

namespace {

// The fields that both pads must post; only the choice differs, a letter from one pad and a
// comment from the other.
Fields sent(const QString &choice)
{
    return {{"userid", "7"},
            {"yeargroup", "10"},
            {"subject", "MATHS"},
            {"choice", choice},
            {"classname", "10M1"}};
}

struct AflMenuTest : ClassroomTest
{
    // Each test begins with the menu already open.
    AflMenuTest() { arriveAt(Frame::AflHome); }

    void openWrittenPad()
    {
        // The pad signs in when tapped, so the accepted answer has to be ready first.
        service.expect("/feedbackwrittenloginb.php", accepted());
        app.tap("writtenpad");
    }
};

TEST_F(AflMenuTest, LeadsToEachScreenAndMarksTheWayBack)
{
    app.savePicture("afl-menu");
    // With these answers held back, the screens that load on arrival stay waiting and the dimming
    // can still be seen after the tap.
    for (const char *path : {"/quizzesgetc.php", "/skillstestgets2.php", "/forumget2.php"})
        service.hold(path);
    for (const auto &[button, frame] : {std::pair{"quizpad", Frame::Quizzes},
                                        {"skillspad", Frame::SkillsTests},
                                        {"forumfeedback", Frame::ForumList},
                                        {"gapfeedback", Frame::GapAnalysis}}) {
        app.tap(button);
        EXPECT_EQ(app.frame(), frame);
        EXPECT_TRUE(app.isDimmed());
        // Three of the screens leave the mark for the way back and gap analysis does not. Arriving
        // at the menu again clears it.
        EXPECT_EQ(state().returns.feedbackbackpressvalue, frame != Frame::GapAnalysis);
        arriveAt(Frame::AflHome);
        EXPECT_FALSE(state().returns.feedbackbackpressvalue);
    }
}

TEST_F(AflMenuTest, AScreenTappedWhileTheMenuArrivesDimsFromClearOnlyWhereItShould)
{
    for (const char *path : {"/quizzesgetc.php", "/skillstestgets2.php", "/forumget2.php"})
        service.hold(path);
    // The second value tells whether the overlay starts again from fully clear or carries on from
    // the dimness it has at the tap.
    for (const auto &[button, fromClear] : {std::pair{"quizpad", true},
                                            {"gapfeedback", true},
                                            {"skillspad", false},
                                            {"forumfeedback", false}}) {
        app.stage().overlay.raiseAtOnce();
        app.stage().goTo(Frame::AflHome);
        // Partway through the arrival the overlay is still fading. The assertion below makes sure
        // of that, for with a clear overlay both outcomes would look alike.
        app.advance(700ms);
        BusyOverlay &overlay = app.stage().overlay;
        ASSERT_GT(overlay.fadedbackground.alpha(), 0.1) << button;
        app.tapAndFreeze(button);
        for (const Element *layer : {&overlay.fadedbackground, &overlay.loadingbar})
            EXPECT_EQ(layer->alpha() == 0, fromClear) << button << ' ' << layer->objectName().toStdString();
        app.settle();
    }
}

TEST_F(AflMenuTest, OnlyTheTutorGroupGoesBackToTheTutorMenu)
{
    // "TUTORIAL" begins with "TUTOR", so a comparison of only the start of the name would send it
    // to the wrong menu.
    for (const auto &[subject, frame] :
         {std::pair{"TUTOR", Frame::TutorHome}, {"TUTORIAL", Frame::SubjectHome}}) {
        state().subjectfocus = subject;
        arriveAt(Frame::AflHome);
        EXPECT_EQ(app.text("subjectname"), subject);
        app.tap("feedbackback");
        EXPECT_EQ(app.frame(), frame);
    }
}

TEST_F(AflMenuTest, TheMultipleChoicePadSendsOneLetterAndConfirmsOnceItHasGone)
{
    for (const QString letter : {"A", "B", "C", "D"}) {
        service.expect("/feedbackabcdloginb.php", accepted());
        app.tap("abcdpad");
        app.savePicture("afl-abcd");
        EXPECT_EQ(service.last("/feedbackabcdloginb.php"), LessonFields);
        EXPECT_FALSE(app.shows("pleasewaitfeedback"));

        service.expect("/feedbackabcdwriteb.php", accepted());
        app.tapAndFreeze("button" + letter.toLower());
        // A second tap while the pad is leaving must not count. In the rounds for B, C and D it
        // would show up as an A in the fields checked below.
        app.tapAndFreeze("buttona");
        // The service has its answer ready, yet the confirmation must wait until the pad has gone.
        app.advance(900ms);
        EXPECT_FALSE(app.shows("feedbacksentmessage"));
        app.settle();
        app.savePicture("afl-sent");
        EXPECT_EQ(service.last("/feedbackabcdwriteb.php"), sent(letter));
        app.tap("feedbacksentmessage.okbutton");
    }
}

TEST_F(AflMenuTest, TheWrittenPadSendsItsCommentReadBackAndStartsEmpty)
{
    openWrittenPad();
    // No answer is set up for a write here: saving an empty pad is to post nothing and leave the
    // pad open for typing.
    app.tap("savesubject");
    app.type("feedbackcomment", "Typed first");
    // A ready-made comment replaces what was typed and is not added to it.
    app.tap("confused");
    app.savePicture("afl-written");
    EXPECT_EQ(app.text("feedbackcomment"), "I am a little confused");

    // The comment is expected as it would read back after encoding: the ten @ signs become a comma
    // and "%2B" a plus, while the percent sign and the ampersand stay.
    app.type("feedbackcomment", "50%, A&B@@@@@@@@@@ 1%2B1");
    service.expect("/feedbackwrittenwriteb.php", accepted());
    app.tap("savesubject");
    EXPECT_EQ(service.last("/feedbackwrittenwriteb.php"), sent("50%, A&B, 1+1"));
    app.tap("feedbacksentmessage.okbutton");

    openWrittenPad();
    EXPECT_EQ(app.text("feedbackcomment"), "");
}

TEST_F(AflMenuTest, AnAnswerThatWasNotStoredIsNeverCalledSentAndARefusalLetsTheStudentLeaveWithItsComment)
{
    const ConnectionErrorPanel &panel = app.stage().errorconnectionmessage[1];
    openWrittenPad();
    app.tap("happy");
    // With a lost connection the pad stays open and keeps its comment, so the same answer can be
    // sent again.
    service.expect("/feedbackwrittenwriteb.php", networkFailure());
    app.tap("savesubject");
    EXPECT_FALSE(app.shows("feedbacksentmessage"));
    EXPECT_FALSE(panel.isRefused());
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_EQ(app.text("feedbackcomment"), "I am really happy with this")
        << "A lost answer can be sent again";

    // An explicit refusal and a blank result must be handled alike: the panel says refused, the
    // pad closes and the menu can be used again.
    for (const HttpResult &answer : {refused(), HttpResult{}}) {
        service.expect("/feedbackwrittenwriteb.php", answer);
        app.tap("savesubject");
        EXPECT_FALSE(app.shows("feedbacksentmessage"));
        EXPECT_TRUE(panel.isRefused()) << "A refusal is no lost connection";
        app.savePicture("afl-refused");
        app.tap("errorconnectionmessage.okbutton");
        EXPECT_FALSE(app.shows("writtenfeedback"));
        EXPECT_FALSE(app.isDimmed());
        EXPECT_TRUE(app.canTap("abcdpad")) << "The student is not sent round the pad again";
        openWrittenPad();
        EXPECT_EQ(app.text("feedbackcomment"), "I am really happy with this")
            << "A comment turned down waits in the pad";
    }
    // The comment kept through both refusals is sent unchanged, and only this acceptance empties
    // the pad.
    service.expect("/feedbackwrittenwriteb.php", accepted());
    app.tap("savesubject");
    EXPECT_EQ(service.last("/feedbackwrittenwriteb.php"), sent("I am really happy with this"));
    app.tap("feedbacksentmessage.okbutton");
    openWrittenPad();
    EXPECT_EQ(app.text("feedbackcomment"), "") << "Only until it is sent";

    // Recovery is the other way to lose a kept comment: after a refusal, tapping "crashed" empties
    // the pad although nothing was stored.
    service.expect("/feedbackwrittenwriteb.php", refused());
    app.type("feedbackcomment", "Lost to recovery");
    app.tap("savesubject");
    app.tap("errorconnectionmessage.okbutton");
    app.tap("crashed");
    openWrittenPad();
    EXPECT_EQ(app.text("feedbackcomment"), "");
}

TEST_F(AflMenuTest, AnAnswerOnItsWaySaysSoUntilItIsAnswered)
{
    openWrittenPad();
    app.tap("happy");
    // Holding the answer opens a gap between the pad's leaving and the reply. The notice belongs
    // to that gap alone: absent after 500 ms, shown after five more seconds, gone once the answer
    // is released.
    service.hold("/feedbackwrittenwriteb.php");
    app.tapAndFreeze("savesubject");
    app.advance(500ms);
    EXPECT_FALSE(app.shows("sendingfeedback")) << "Not while the pad is still going";
    app.advance(5s);
    app.savePicture("afl-sending");
    EXPECT_TRUE(app.shows("sendingfeedback"));
    EXPECT_FALSE(app.shows("feedbacksentmessage"));
    service.release("/feedbackwrittenwriteb.php", accepted());
    app.settle();
    EXPECT_FALSE(app.shows("sendingfeedback"));
    EXPECT_TRUE(app.shows("feedbacksentmessage"));
    app.tap("feedbacksentmessage.okbutton");

    service.expect("/feedbackabcdloginb.php", accepted());
    app.tap("abcdpad");
    // Here the answer is ready before the pad has left, so the confirmation follows directly and
    // the sending notice must not appear.
    service.expect("/feedbackabcdwriteb.php", accepted());
    app.tap("buttonb");
    EXPECT_FALSE(app.shows("sendingfeedback")) << "An answer that was in before the pad had gone";
    EXPECT_TRUE(app.shows("feedbacksentmessage"));
}

TEST_F(AflMenuTest, RecoveryEndsARefusedOrSlowSignIn)
{
    // A refused sign-in leaves the student at the waiting notice without a pad, and recovery has
    // to end that state before the next tap.
    service.expect("/feedbackabcdloginb.php", refused());
    app.tap("abcdpad");
    app.savePicture("afl-please-wait");
    EXPECT_TRUE(app.shows("pleasewaitfeedback"));
    EXPECT_FALSE(app.shows("multiplechoice"));
    app.tap("crashed");

    service.hold("/feedbackabcdloginb.php");
    app.tap("abcdpad");
    app.tap("crashed");
    // The acceptance arrives after recovery has given up the sign-in, so it must neither open the
    // pad nor bring back the notice.
    service.release("/feedbackabcdloginb.php", accepted());
    app.settle();
    EXPECT_FALSE(app.shows("multiplechoice"));
    EXPECT_FALSE(app.shows("pleasewaitfeedback"));
    EXPECT_TRUE(app.canTap("abcdpad"));
}

} // namespace
