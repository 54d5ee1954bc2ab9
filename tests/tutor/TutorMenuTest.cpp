/*
 * Drives the tutor menu through loading, saving, recovery, leaving and its moving news feed.
 * Replies are held and released by hand and time is advanced in steps, so a test can look at the
 * screen while a request is pending or an animation is half way. Several tests tap "crashed",
 * which reloads the current screen, to check that a late answer or a started exit cannot disturb
 * the reload. The feed keeps its position between visits, so the state in which one visit ends
 * matters to the next.
 */
#include "support/ScreenTest.h"
#include "tutor/TutorArea.h"

namespace {

const QByteArray Load = "/retrievetutorrecordd.php";
const QByteArray Save = "/updatetutorrecord3.php";

// A full record in the order the menu reads it: attendance, five sanctions, ambitions and feed. A
// run of @ signs stands for a comma, so "Rowan leads@@@@@@@@@@ again!" is shown as "Rowan leads,
// again!".
HttpResult recordWith(const QString &feed)
{
    return listReply({"96.4", "1", "2", "3", "4", "5", "PILOT@@@@@@@@@@ THEN ASTRONAUT", feed});
}

struct TutorMenuTest : ScreenTest
{
    TutorMenuTest()
        : ScreenTest(addTutorScreens)
    {
        state().classfocus = "10RB";
    }

    /// The record has just come, and the menu is about to slide in.
    void arriveWith(const HttpResult &record)
    {
        // The hold must come before the arrival, or the load would not wait. No time is advanced
        // after the release, so callers can step through the slide themselves.
        service.hold(Load);
        arriveAt(Frame::TutorHome);
        service.release(Load, record);
    }

    void open()
    {
        arriveWith(recordWith("Rowan leads@@@@@@@@@@ again! Netball trials are on Thursday."));
        app.advance(1s);
    }

    /// In its band.
    QRectF feed() { return app.bounds("housefeed").translated(-app.bounds("feedBand").topLeft()); }
};

TEST_F(TutorMenuTest, SavesWhatMayBeTypedAndKeepsItThroughAFailure)
{
    open();
    app.savePicture("tutor-menu");
    EXPECT_EQ(service.last(Load), (Fields{{"userid", "7"}, {"classname", "10RB"}}));
    EXPECT_TRUE(app.text("housefeed").startsWith("Rowan leads, again!"));
    // Attendance keeps its decimal point and drops the percent sign. A sanction keeps digits only,
    // so "1.2x" is posted as "12".
    app.type("attendance", "97.5%");
    app.type("sanction5", "1.2x");
    app.tapAndFreeze("ambitions");
    app.pressKey(Qt::Key_End);
    // Ambitions drop the typed comma and digit but keep both spaces, and letters become capitals,
    // which leaves "  TOO." at the end. The comma already in the record goes back as its run of @
    // signs.
    app.typeKeys(", 2 too.");

    service.expect(Save, networkFailure());
    app.tap("saveprofile");
    app.tap("errorconnectionmessage.okbutton");
    service.expect(Save, accepted());
    app.tap("saveprofile");
    EXPECT_EQ(service.last(Save), (Fields{{"userid", "7"},
                                          {"attendance", "97.5"},
                                          {"sanction1", "1"},
                                          {"sanction2", "2"},
                                          {"sanction3", "3"},
                                          {"sanction4", "4"},
                                          {"sanction5", "12"},
                                          {"ambitions", "PILOT@@@@@@@@@@ THEN ASTRONAUT  TOO."}}));
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(TutorMenuTest, RecoveryAfterARefusedSaveShowsTheStoredRecordHoweverShort)
{
    open();
    service.expect(Save, refused());
    app.tap("saveprofile");
    EXPECT_TRUE(app.isDimmed());

    // Only attendance and the first two sanctions are present, so sanction3 must become empty
    // instead of keeping the 3 from the earlier record.
    service.expect(Load, listReply({"90", "7", "8"}));
    app.tap("crashed");
    EXPECT_EQ(app.text("sanction2"), "8");
    EXPECT_EQ(app.text("sanction3"), "");
    EXPECT_TRUE(app.canTap("saveprofile"));
}

TEST_F(TutorMenuTest, ASaveAnsweredAfterRecoveryLeavesTheReloadBehindTheOverlay)
{
    for (const HttpResult &answer : {accepted(), networkFailure()}) {
        open();
        service.hold(Save);
        app.tap("saveprofile");
        service.hold(Load);
        app.tap("crashed");
        // The save was sent before the recovery, so its answer is out of date. Neither success nor
        // failure may lift the overlay or raise a message while the reload is pending.
        service.release(Save, answer);
        app.settle();
        EXPECT_TRUE(app.isDimmed()) << "The record on show is not yet the service's";
        EXPECT_FALSE(app.shows("errorconnectionmessage"));

        service.release(Load, recordWith("Fresh"));
        app.settle();
        EXPECT_FALSE(app.isDimmed());
        EXPECT_TRUE(app.canTap("saveprofile"));
    }
}

TEST_F(TutorMenuTest, EachExitEndsTheTickerAndTheMenuComesBackFromTheLeft)
{
    // These two loads belong to screens the exits lead to. Only the arrival there is checked, so a
    // failure will do.
    service.allow("/extracurricularticklist.php", networkFailure());
    service.allow("/dataretrievef.php", networkFailure());
    const std::pair<QString, Frame> exits[] = {
        {"tutortarget", Frame::TargetHome},
        {"tutortriumph", Frame::Extracurricular},
        {"tutoroverview", Frame::PerformanceOverview},
        {"afl", Frame::AflHome},
        {"importancedates2", Frame::ImportantDates},
        {"logoutbutton", Frame::SubjectList},
    };
    bool comingBack = false;
    for (const auto &[button, frame] : exits) {
        SCOPED_TRACE(qPrintable(button));
        arriveWith(recordWith("News"));
        app.advance(600ms);
        // The exchange yields false on the first pass and true on every later one. The menu must
        // therefore be left of its place at 600ms only when it is coming back.
        EXPECT_EQ(app.bounds("tutorrecord").x() < 0, std::exchange(comingBack, true));
        app.advance(400ms);
        app.tap(button);
        EXPECT_EQ(app.frame(), frame);
        EXPECT_TRUE(app.stage().tweener().isIdle());
    }
    EXPECT_EQ(state().subjectfocus, "TUTOR");
    EXPECT_EQ(state().importancedatesgoback, DatesOpener::TutorMenu);
}

TEST_F(TutorMenuTest, TheTickerRestsAndSwingsForATimeThatGrowsWithTheText)
{
    struct Case
    {
        int letters;
        qreal least;
        qreal most;
        std::chrono::seconds leg;
    };
    // With 70 letters the feed is at least 1000 wide. It starts with its left edge at 10, and 13
    // seconds later its right edge is at 330, which puts the left edge at -670 or beyond. After a
    // one second rest it takes another 13 seconds to return.
    for (const auto &[letters, least, most, leg] : {Case{0, 0, 200, 3s},
                                                    {14, 200, 400, 5s},
                                                    {70, 1000, 1200, 13s},
                                                    {156, 2400, 2500, 25s},
                                                    {165, 2500, 2600, 30s}}) {
        SCOPED_TRACE(letters);
        arriveWith(recordWith(QString(letters, u'm')));
        app.advance(1s);
        // The time for a leg depends on the width, so a font that moved the text out of this range
        // would make the timings below meaningless.
        ASSERT_TRUE(least <= feed().width() && feed().width() < most) << feed().width();
        EXPECT_EQ(feed().left(), 10);
        app.advance(leg - 100ms);
        EXPECT_NE(feed().right(), 330);
        app.advance(100ms);
        EXPECT_NEAR(feed().right(), 330, 0.001);
        app.advance(1s + leg);
        EXPECT_EQ(feed().left(), 10);
        app.advance(1s);
        // Leaving while the feed rests at 10 matters, because the next case would otherwise start
        // from wherever this one stopped.
        app.stage().goTo(Frame::SubjectList);
    }
}

TEST_F(TutorMenuTest, TheTickerCarriesOnWhereItStoppedAndNeverRunsElsewhere)
{
    open();
    app.advance(3s);
    app.tap("afl");
    open();
    // A feed that started afresh would be at exactly 10 one second after the arrival, as the
    // timing test shows.
    EXPECT_LT(feed().left(), 10);

    // The freeze catches the menu with its exit begun but not finished, so the recovery has
    // something to stop.
    app.tapAndFreeze("afl");
    service.hold(Load);
    app.tap("crashed");
    service.release(Load, recordWith("Once more"));
    app.settle();
    EXPECT_EQ(app.frame(), Frame::TutorHome) << "Recovery stops the way out";
    app.tap("afl");
    EXPECT_EQ(app.frame(), Frame::AflHome);
    EXPECT_TRUE(app.stage().tweener().isIdle());
}

TEST_F(TutorMenuTest, AReplyAwaitedOnAScreenThatWasLeftLeavesTheNextOneLoading)
{
    struct Case
    {
        Frame from;
        QByteArray load;
        Frame to;
        QByteArray next;
    };
    for (const auto &[from, load, to, next] :
         {Case{Frame::Extracurricular, "/extracurricularticklist.php", Frame::TutorHome, Load},
          {Frame::TriumphHome, "/triumphauthorc.php", Frame::Extracurricular, "/extracurricularticklist.php"},
          {Frame::PerformanceOverview, "/dataretrievef.php", Frame::TutorHome, Load}}) {
        SCOPED_TRACE(load.toStdString());
        service.allow(load, listReply({""}));
        arriveAt(from);
        // While the reload is on its way the overlay keeps the student's taps away, so the stage leaves.
        service.hold(load);
        app.tap("crashed");
        service.hold(next);
        app.stage().goTo(to);
        app.settle();
        // This reply belongs to the screen that was left. The overlay now waits for the next
        // screen's load and must stay until that one is answered.
        service.release(load, listReply({""}));
        app.settle();
        EXPECT_TRUE(app.isDimmed());

        service.release(next, next == Load ? recordWith("News") : listReply({""}));
        app.settle();
        EXPECT_FALSE(app.isDimmed());
    }
}

TEST_F(TutorMenuTest, AFactOfAnyLengthStaysInsideItsViewer)
{
    open();
    for (const int repeats : {1, 40}) {
        const QString fact = QString("Sharks, it seems, are older than trees. ").repeated(repeats);
        service.expect("/interestingfact.php", statusReply(fact));
        app.tap("interestingfacts");
        app.savePicture(QString("tutor-fact-%1").arg(repeats));
        EXPECT_EQ(app.text("factcomment"), fact);
        const QRectF text = app.bounds("factcomment").translated(-app.bounds("factviewer").topLeft());
        // A single sentence is centred on 269.75. Forty of them, 1600 characters, would rise above
        // the viewer if centred, so the text is pinned with its top at 100.
        EXPECT_EQ(repeats == 1 ? text.center().y() : text.top(), repeats == 1 ? 269.75 : 100);
        app.tap("factdone");
        EXPECT_FALSE(app.isDimmed());
        EXPECT_FALSE(app.shows("loadingbar"));
    }
}

} // namespace
