/*
 * Opens the activities screen on a scripted list of flags, taps its buttons and checks both what
 * is sent and what is shown. The flags come from the load reply, change with taps and reach the
 * service only on saving. The other tests follow the ways out of the screen and the backdrop,
 * which has to come back however the screen is left.
 */
#include "support/ScreenTest.h"
#include "tutor/TutorArea.h"

namespace {

const QByteArray Load = "/extracurricularticklist.php";
const QByteArray Save = "/extracurricularupdate.php";

struct ExtracurricularTest : ScreenTest
{
    ExtracurricularTest()
        : ScreenTest(addTutorScreens)
    {}

    void openWith(const QStringList &flags)
    {
        // The reply has to be in place before the screen is reached, since arriving loads the
        // list.
        service.allow(Load, listReply(flags));
        arriveAt(Frame::Extracurricular);
    }
};

TEST_F(ExtracurricularTest, SavesTappedFlagsAndSendsTheRestBackAsTheyCame)
{
    // Only five of the twenty flags are given, so button20 below taps one that the reply lacks.
    openWith({"1", "0", "2", "2", "1"});
    app.savePicture("activities");
    EXPECT_TRUE(app.shows("targettick1"));
    EXPECT_FALSE(app.shows("targettick3"));
    for (const char *button : {"button1", "button2", "button3", "button20"})
        app.tap(button);
    EXPECT_FALSE(app.shows("targettick1"));
    EXPECT_TRUE(app.shows("targettick20"));

    service.expect(Save, networkFailure());
    app.tap("savesubjectprofile");
    app.tap("errorconnectionmessage6.okbutton");
    // The second save follows without another tap on a flag, so the ticks must have outlived the
    // failure.
    service.expect(Save, accepted());
    app.tap("savesubjectprofile");
    EXPECT_FALSE(app.isDimmed());

    QStringList sent;
    for (int number = 1; number <= 20; ++number)
        sent << service.last(Save).at(QString("extracurricularnumber%1").arg(number));
    // The tapped 1, 0 and 2 go as 0, 1 and 0; the untouched 2 and 1 go back unchanged, the flags
    // that never came go empty, and the tapped twentieth goes as 1.
    EXPECT_EQ(sent.join(u','), "0,1,0,2,1,,,,,,,,,,,,,,,1");
}

TEST_F(ExtracurricularTest, ComesBackFromTheTriumphsFromTheLeftWithTheStoredTicks)
{
    service.allow("/triumphauthorc.php", listReply({"", ""}));
    openWith({"0", "0"});
    app.tap("button1");
    app.tap("addtolist");
    EXPECT_EQ(app.frame(), Frame::TriumphHome);

    app.tapAndFreeze("backtriumph");
    // Stops while the screen is still sliding in; its negative x shows that it comes from the
    // left.
    app.advance(1600ms);
    EXPECT_LT(app.bounds("extracurricular").x(), 0);
    app.settle();
    // The tap on button1 was never saved, so the reload shows the stored 0 again.
    EXPECT_FALSE(app.shows("targettick1"));

    // Leaving for the tutor's home succeeds even when the request made there fails.
    service.allow("/retrievetutorrecordd.php", networkFailure());
    app.tap("backcurricular");
    EXPECT_EQ(app.frame(), Frame::TutorHome);
    EXPECT_TRUE(state().returns.tutorbackpressvalue);
}

TEST_F(ExtracurricularTest, TheBackdropIsAwayOnlyWhileTheScreenShows)
{
    openWith({"1", "0"});
    app.tap("crashed");
    EXPECT_TRUE(app.canTap("backcurricular"));
    EXPECT_FALSE(app.shows("world"));

    service.allow("/retrievetutorrecordd.php", networkFailure());
    app.tapAndFreeze("backcurricular");
    app.advance(500ms);
    app.tap("crashed");
    EXPECT_EQ(app.frame(), Frame::Extracurricular) << "Recovery stops the way out";
    EXPECT_FALSE(app.shows("world"));

    app.tapAndFreeze("backcurricular");
    app.advance(500ms);
    // Changes the frame directly while the button's way out is still running, so the backdrop
    // cannot depend on that way being finished.
    app.stage().goTo(Frame::TutorHome);
    app.settle();
    EXPECT_TRUE(app.shows("world")) << "Left half way back in";
}

} // namespace
