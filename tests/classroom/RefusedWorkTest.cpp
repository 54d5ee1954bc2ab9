/*
 * Checks that work the service does not keep is reported in a panel and handed back, for quiz
 * answers, skills-test marks and what is sent in a lesson. Two tables describe each kind of work
 * as data and functions: how to get there, what to tap, which panel to expect and how to tell that
 * it was given back. The tests run these tables against each kind of refusal, so a new kind of
 * work needs just a new entry. Each round must end where the next can begin, since one app serves
 * the whole loop.
 */
#include "ClassroomTest.h"

namespace {

/// Something that the student answers or marks in class, and how to tell that it was given back.
struct Work
{
    const char *name;
    QByteArray path;
    std::function<void()> prepare; // Comes to the screen and does the work.
    const char *send;
    ErrorPanel panel;
    std::function<void()> expectGivenBack;
    const char *sendAgain;
    std::pair<QString, QString> sentAgain; // A field of what the second try sends.
};

struct RefusedWorkTest : ClassroomTest
{
    void openQuiz()
    {
        // Eight pairs of title and id, of which only the first is filled, then the total of 1.
        service.allow("/quizzesgetc.php", listReply({"Angles", "102", "", "", "", "", "", "", "", "", "", "",
                                                     "", "", "", "", "1"}));
        service.allow("/quizinfoc.php", listReply({"Which is right?", "R", "W1", "W2", "W3"}));
        arriveAt(Frame::Quizzes);
        // Queued rather than standing, so each opening of the quiz has to ask for its count again.
        service.expect("/quizcountc.php", statusReply("1"));
        app.tap("importantwebsite1.gotolink");
    }

    void showSkillsTests()
    {
        // The first two entries are the title and id of the only test, the last is the total, and
        // the rest stay empty.
        QStringList page(25);
        page[0] = "Graphs";
        page[1] = "102";
        page[24] = "1";
        service.allow("/skillstestgets2.php", listReply(page));
        arriveAt(Frame::SkillsTests);
    }

    void openSkillsTest()
    {
        showSkillsTests();
        // Skills and their marks alternate. The second starts at 0, and tapping "green2" below
        // raises it to 3, the value expected in "testresult2" and shown by "cloud2c".
        service.expect("/skillstesttake2.php", listReply({"Plot a line", "1", "Read a gradient", "0"}));
        app.tap("importantwebsite1.gotolink");
        app.tap("green2");
    }

    std::vector<Work> works();
};

// The functions hold on to the fixture, so the entries are only good while the test that asked for
// them runs.
std::vector<Work> RefusedWorkTest::works()
{
    return {
        {"quiz answer",
         "/quizsaveresponseb.php",
         [this] { openQuiz(); },
         "cbutton",
         ErrorPanel::General,
         [this] {
             EXPECT_EQ(app.bounds("quizquestionviewer").x(), 0);
             EXPECT_EQ(app.text("quizitem"), "Quiz question: 1");
             EXPECT_NE(app.look("rightorwrong3"), 1) << "The card comes back marked as it was";
             EXPECT_TRUE(app.canTap("closebutton"));
         },
         "dbutton",
         {"cardnumber", "1"}},
        {"skills-test marks",
         "/skillstestsave.php",
         [this] { openSkillsTest(); },
         "savesubject",
         ErrorPanel::SkillsTests,
         [this] {
             EXPECT_EQ(app.bounds("skillsheet").x(), 0);
             // The first mark is as loaded, 1, and the second as tapped, 3: both must survive the
             // refusal.
             EXPECT_TRUE(app.shows("cloud1a") && app.shows("cloud2c"));
         },
         "savesubject",
         {"testresult2", "3"}},
    };
}

TEST_F(RefusedWorkTest, WorkThatWasNotKeptIsSaidSoAndGivenBackToSendAgain)
{
    for (const Work &work : works()) {
        for (const HttpResult &answer : notKept()) {
            const QString title = titleAfter(answer, "Not saved");
            SCOPED_TRACE(work.name + (", " + title).toStdString());
            // Comes to the screen afresh in each round, so nothing left by the previous answer
            // counts.
            work.prepare();
            service.expect(work.path, answer);
            app.tap(work.send);
            // Without a panel the later steps could only fail too, so this case is noted and
            // recovery clears the way for the next one.
            if (panelTitle(work.panel).isEmpty()) {
                ADD_FAILURE() << "The spinner alone would leave the work in doubt, and nothing is given back";
                app.tap("crashed");
                continue;
            }
            EXPECT_EQ(panelTitle(work.panel), title);
            EXPECT_FALSE(app.shows("recoveryhint"));
            app.savePicture(QString("refused-%1-%2").arg(work.name, title).replace(' ', '-'));
            closePanel(work.panel);
            EXPECT_FALSE(app.shows(panelName(work.panel)));
            work.expectGivenBack();
            if (answer.failure)
                app.savePicture(QString("given-back-%1").arg(work.name).replace(' ', '-'));

            // Only now is an accepting reply queued, so the second try must be a new request made
            // by the tap.
            service.expect(work.path, accepted());
            app.tap(work.sendAgain);
            EXPECT_EQ(service.last(work.path).at(work.sentAgain.first), work.sentAgain.second);
            EXPECT_FALSE(app.isDimmed()) << "Kept at last, and the list is usable again";
        }
    }
}

/// What the student sends in a lesson, from where it can be sent, and what is given back after a refusal.
struct LessonSend
{
    const char *name;
    std::function<void()> open;
    QByteArray path;
    const char *send;
    bool falseIsRefusal; // A press answered "false" has lost the race, and a wait's "false" is "not yet".
    QString refused;     // The panel's title.
    std::function<void()> expectGivenBack;
};

struct LessonRefusalTest : ClassroomTest
{
    LessonRefusalTest() { arriveAt(Frame::AflHome); }

    // The pad opens only after its sign-in is accepted. For the race pad that request is the wait
    // itself, so accepting it brings up GO at once.
    void openPad(const char *pad, const QByteArray &signIn)
    {
        service.expect(signIn, accepted());
        app.tap(pad);
    }

    std::vector<LessonSend> sends()
    {
        return {
            {"answer", [this] { openPad("abcdpad", "/feedbackabcdloginb.php"); }, "/feedbackabcdwriteb.php",
             "buttonb", true, "Not saved", [this] { EXPECT_TRUE(app.canTap("abcdpad")); }},
            {"comment",
             [this] {
                 openPad("writtenpad", "/feedbackwrittenloginb.php");
                 app.type("feedbackcomment", "Fractions again");
             },
             "/feedbackwrittenwriteb.php", "savesubject", true, "Not saved",
             [this] {
                 // The refused comment is looked for by opening its pad again, then sent
                 // successfully, so that the round ends at the menu instead of with an unsent
                 // comment.
                 openPad("writtenpad", "/feedbackwrittenloginb.php");
                 EXPECT_EQ(app.text("feedbackcomment"), "Fractions again") << "It waits to be sent again";
                 service.expect("/feedbackwrittenwriteb.php", accepted());
                 app.tap("savesubject");
                 app.tap("feedbacksentmessage.okbutton");
             }},
            {"press", [this] { openPad("fastestfingerpad", "/feedbackfastloginb.php"); },
             "/feedbackfingergob.php", "fingergo", false, "Not saved",
             [this] {
                 // The label is back to its first text, so the refused press was not taken for a
                 // lost race.
                 EXPECT_EQ(app.text("results"), "FASTEST FINGER");
                 EXPECT_TRUE(app.canTap("fingergo")) << "GO is given back for another press";
             }},
            {"wait for a race", [] {}, "/feedbackfastloginb.php", "fastestfingerpad", false, "Not available",
             [this] {
                 EXPECT_FALSE(app.shows("waitingmessage"));
                 EXPECT_TRUE(app.canTap("abcdpad")) << "Back to the menu";
             }},
        };
    }
};

TEST_F(LessonRefusalTest, EverySendTurnedDownIsSaidWithAWayOn)
{
    const std::vector<std::pair<const char *, HttpResult>> refusals{
        {"paused", paused()},
        {"too large", turnedDown(HttpStatus::PayloadTooLarge)},
        {"of a kind not stored", turnedDown(HttpStatus::UnsupportedMediaType)},
        {"false", refused()},
    };
    for (const LessonSend &send : sends()) {
        for (const auto &[kind, answer] : refusals) {
            // Skips "false" for the press and the wait, where it is an ordinary answer. That
            // leaves 14 rounds out of four sends times four refusals.
            if (answer.body == refused().body && !send.falseIsRefusal)
                continue;
            SCOPED_TRACE(std::string(send.name) + " " + kind);
            send.open();
            service.expect(send.path, answer);
            app.tap(send.send);
            EXPECT_EQ(panelTitle(ErrorPanel::General), send.refused);
            EXPECT_FALSE(app.shows("fastestfinger")) << "Nothing shows through the panel";
            EXPECT_FALSE(app.shows("sendingfeedback"));
            EXPECT_FALSE(app.shows("feedbacksentmessage"));
            EXPECT_TRUE(app.isDimmed());
            app.savePicture(QString("lesson-%1-refused").arg(send.name));
            closePanel(ErrorPanel::General);
            send.expectGivenBack();
            // The press is the one send that is given back on its own pad; the others end at the
            // menu, which the next round starts from.
            if (send.path == "/feedbackfingergob.php")
                app.tap("crashed");
        }
    }
}

TEST_F(LessonRefusalTest, AnEndedSignInIsSaidAndALateRefusalChangesNothing)
{
    for (const LessonSend &send : sends()) {
        SCOPED_TRACE(send.name);
        send.open();
        service.expect(send.path, signInEnded());
        app.tap(send.send);
        EXPECT_TRUE(app.shows("signinended"));
        EXPECT_TRUE(panelTitle(ErrorPanel::General).isEmpty());
        EXPECT_FALSE(app.shows("sendingfeedback"));
        app.tap("crashed");
        // The sign-in has ended, so the user is put back before the second half can send anything.
        state().user = {"7", "10", "12345", "PAT", "4321"};
        arriveAt(Frame::AflHome);

        send.open();
        // The reply is held until recovery has left the pad, so the refusal arrives with nobody
        // waiting for it and must raise no panel.
        service.hold(send.path);
        app.tap(send.send);
        app.tap("crashed");
        service.release(send.path, paused());
        app.settle();
        EXPECT_TRUE(panelTitle(ErrorPanel::General).isEmpty()) << "About a visit that has ended";
        EXPECT_TRUE(app.canTap("abcdpad"));
    }
}

TEST_F(RefusedWorkTest, WorkBehindAnEndedSignInIsDimmedAndTakesNoTaps)
{
    for (const Work &work : works()) {
        SCOPED_TRACE(work.name);
        work.prepare();
        // The control that would send the work again serves as the one that must not react while
        // the sign-in notice is up.
        expectSignedOutOver(
            work.path, [&] { app.tap(work.send); }, work.sendAgain,
            QString("signed-out-%1").arg(work.name).replace(' ', '-'));
    }
}

TEST_F(RefusedWorkTest, AQuizCardOrATestThatTheServiceWillNotGiveIsSaidAndAskedForAgain)
{
    // Queued before the quiz is opened, so the first card request meets the pause, and the one
    // made after closing the panel gets the standing answer.
    service.expect("/quizinfoc.php", paused());
    openQuiz();
    EXPECT_EQ(panelTitle(ErrorPanel::General), "Not available");
    closePanel(ErrorPanel::General);
    EXPECT_EQ(app.bounds("quizquestionviewer").x(), 0) << "The same card, asked for again";

    showSkillsTests();
    // Refuses the request for the test itself, which is why the list is shown here without opening
    // the test through the fixture.
    service.expect("/skillstesttake2.php", turnedDown(HttpStatus::PayloadTooLarge));
    app.tap("importantwebsite1.gotolink");
    EXPECT_EQ(panelTitle(ErrorPanel::SkillsTests), "Not available");
    closePanel(ErrorPanel::SkillsTests);
    EXPECT_TRUE(app.canTap("importantwebsite1.gotolink")) << "The list is given back";
}

} // namespace
