/*
 * Drives the rewards screen against a scripted service: openWith sets the reply for one visit and
 * then arrives at the screen, so the reply is in place before the request goes out. The tests read
 * the shields, counts and total back from the screen. They also cover a second visit and a
 * recovery through "crashed" while a request is under way.
 */
#include "ClassroomTest.h"

namespace {

struct RewardsTest : ClassroomTest
{
    void openWith(const QString &counts)
    {
        service.expect("/rewardcollection.php", listReply(counts.split(u',')));
        arriveAt(Frame::Rewards);
    }
};

TEST_F(RewardsTest, LightsAShieldForEachActivityAndStartsAfreshOnEveryVisit)
{
    openWith("3,4,0,0,250,0,0,0,2");
    app.savePicture("rewards");
    EXPECT_EQ(service.last("/rewardcollection.php"), (Fields{{"userid", "7"}}));
    EXPECT_EQ(app.text("current"), "You have achieved 259 points");
    // A count of 0 gives look 1, while 3, 4, 250 and 2 give looks 2, 3, 6 and 10.
    const std::array looks{2, 3, 1, 1, 6, 1, 1, 1, 10};
    for (int shield = 1; shield <= 9; ++shield)
        EXPECT_EQ(app.look(QString("shield%1").arg(shield)), looks.at(shield - 1));
    EXPECT_EQ(app.text("timetablecount"), "50");
    EXPECT_EQ(app.text("revisioncardcount"), "250");
    EXPECT_EQ(app.text("datecount"), "2");
    EXPECT_FALSE(app.shows("targetcount"));

    app.tap("shieldback");
    EXPECT_EQ(app.frame(), Frame::SubjectList);
    // "many" adds nothing and each 99999999999 is cut to 2147483647, so the total is 2 *
    // 2147483647 = 4294967294, more than a signed 32-bit sum can hold.
    openWith("0,many,99999999999,99999999999");
    EXPECT_EQ(app.text("current"), "You have achieved 4294967294 points");
    EXPECT_FALSE(app.shows("timetablecount"));
    // This reply has four counts, so the ninth shield falls back from look 10 to 1.
    EXPECT_EQ(app.look("shield9"), 1);
    EXPECT_TRUE(app.canTap("shieldback"));
}

TEST_F(RewardsTest, RecoveryAsksAgainEvenOnTheWayOut)
{
    openWith("1");
    app.tapAndFreeze("shieldback");
    // Held before "crashed" is tapped, so the new request is still open when the reply of 2 is
    // released.
    service.hold("/rewardcollection.php");
    app.tap("crashed");
    service.release("/rewardcollection.php", listReply({"2"}));
    app.settle();
    EXPECT_EQ(app.text("current"), "You have achieved 2 points");
    EXPECT_TRUE(app.canTap("shieldback"));
}

TEST_F(RewardsTest, RecoveryDuringTheOverlaysFadeKeepsTheSpinnerUpUntilTheScreenIsAnswered)
{
    service.hold("/rewardcollection.php");
    arriveAt(Frame::Rewards);
    service.release("/rewardcollection.php", listReply({"1"}));
    app.advance(50ms); // The overlay has begun to fade away.
    service.hold("/rewardcollection.php");
    app.tapAndFreeze("crashed");
    app.advance(2s);
    EXPECT_TRUE(app.shows("loadingbar"));
    EXPECT_FALSE(app.canTap("shieldback")) << "The screen is open to taps before its points have come";

    service.release("/rewardcollection.php", listReply({"2"}));
    app.settle();
    EXPECT_FALSE(app.shows("loadingbar"));
    EXPECT_EQ(app.text("current"), "You have achieved 2 points");
    EXPECT_TRUE(app.canTap("shieldback"));
}

} // namespace
