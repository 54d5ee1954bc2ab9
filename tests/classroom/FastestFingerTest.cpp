/*
 * Plays the race pad against scripted replies, so that each test picks the moment at which an
 * answer arrives. A refused wait is asked again and an accepted one brings up GO, while for a
 * press the same two replies mean lost and won. A new wait follows either outcome, and two tests
 * let it be answered while the old panel is still leaving.
 */
#include "ClassroomTest.h"

namespace {

const QByteArray Wait = "/feedbackfastloginb.php";
const QByteArray Press = "/feedbackfingergob.php";

struct FastestFingerTest : ClassroomTest
{
    FastestFingerTest() { arriveAt(Frame::AflHome); }

    void openWithRaceOn()
    {
        service.expect(Wait, accepted());
        app.tap("fastestfingerpad");
    }
};

TEST_F(FastestFingerTest, AsksUntilARaceStartsAndWaitsAgainAfterAWin)
{
    // Neither "not yet" nor a lost connection ends the wait: both lead to another request, and the
    // third is held so that the waiting message stays up.
    service.expect(Wait, refused());
    service.expect(Wait, networkFailure());
    service.hold(Wait);
    app.tap("fastestfingerpad");
    app.savePicture("race-waiting");
    EXPECT_EQ(service.last(Wait), LessonFields);

    service.release(Wait, accepted());
    app.advance(0ms);
    app.savePicture("race-go");
    EXPECT_FALSE(app.shows("waitingmessage"));
    service.hold(Press);
    app.tap("fingergo");
    app.savePicture("race-pressed");
    EXPECT_EQ(service.last(Press), LessonFields);
    EXPECT_EQ(app.text("results"), "Waiting for results");
    EXPECT_FALSE(app.shows("gobutton"));

    service.release(Press, accepted());
    app.advance(0ms);
    app.savePicture("race-won");
    EXPECT_FALSE(app.shows("fastestfinger"));
    service.hold(Wait);
    app.tapAndFreeze("fastestfingerwinner.nobutton");
    app.tap("fastestfingerwinner.nobutton");
    EXPECT_TRUE(app.canTap("waitingmessage.nobutton"));
}

TEST_F(FastestFingerTest, ARaceThatStartsWhileTheLostPadLeavesBringsItStraightBack)
{
    openWithRaceOn();
    service.expect(Press, refused());
    service.hold(Wait);
    app.tapAndFreeze("fingergo");
    app.advance(200ms);
    app.savePicture("race-lost");
    // The label is padded with 27 spaces in front of the word, so a bare "LOST" would not match.
    EXPECT_EQ(app.text("results"), QString(27, u' ') + "LOST");

    service.release(Wait, accepted());
    app.settle();
    // The pad was on its way out when the race began, so it must be back at its resting place with
    // its first label.
    EXPECT_EQ(app.bounds("fastestfinger").x(), 0);
    EXPECT_EQ(app.text("results"), "FASTEST FINGER");
    EXPECT_TRUE(app.canTap("fingergo"));
}

TEST_F(FastestFingerTest, ARaceThatStartsWhileTheWinLeavesShowsGoClearAndPostsItsTap)
{
    openWithRaceOn();
    service.expect(Press, accepted());
    app.tap("fingergo");
    service.expect(Wait, accepted());
    app.tapAndFreeze("fastestfingerwinner.nobutton");
    app.advance(100ms);
    app.savePicture("race-again-after-win");
    EXPECT_FALSE(app.shows("fastestfingerwinner"));
    ASSERT_TRUE(app.canTap("fingergo"));
    service.hold(Press);
    app.tapAndFreeze("fingergo");
    EXPECT_EQ(service.count(Press), 2);
}

TEST_F(FastestFingerTest, AFailedPressIsPostedAgainEveryHalfSecondUntilRecovery)
{
    openWithRaceOn();
    // A standing failure, unlike a queued one, also meets the repeats: one post by 400 ms, the
    // second at 500 ms.
    service.allow(Press, networkFailure());
    app.tapAndFreeze("fingergo");
    app.advance(400ms);
    EXPECT_EQ(service.count(Press), 1);
    app.advance(100ms);
    EXPECT_EQ(service.count(Press), 2);

    app.tap("crashed");
    EXPECT_EQ(service.count(Press), 2);
    EXPECT_FALSE(app.shows("fastestfinger"));
}

TEST_F(FastestFingerTest, CancelWorksWhileTheWaitKeepsFailing)
{
    service.allow(Wait, networkFailure());
    app.tap("fastestfingerpad");
    app.tapAndFreeze("waitingmessage.nobutton");
    // Counted before time moves on, so any repeat posted after the cancel would show up as a
    // difference.
    const int posted = service.count(Wait);
    app.settle();
    EXPECT_GT(posted, 1);
    EXPECT_EQ(service.count(Wait), posted);
    EXPECT_TRUE(app.canTap("fastestfingerpad"));
}

TEST_F(FastestFingerTest, AnAbandonedWaitHasNoSayInTheNext)
{
    for (const char *wayOut : {"waitingmessage.nobutton", "crashed"}) {
        for (const HttpResult &late : {accepted(), refused(), networkFailure()}) {
            service.hold(Wait);
            app.tap("fastestfingerpad");
            app.tap(wayOut);

            service.hold(Wait);
            app.tap("fastestfingerpad");
            // The first release answers the wait that was left, the second the current one.
            // "neither" is no yes, so GO must stay away after both.
            service.release(Wait, late);
            service.release(Wait, statusReply("neither"));
            app.settle();
            EXPECT_FALSE(app.shows("fastestfinger"));
            app.tap("waitingmessage.nobutton");
        }
    }
}

} // namespace
