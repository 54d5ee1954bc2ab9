// The driver's own rules, where it refuses what a finger on a phone could not do.

#include "signin/SignInArea.h"
#include "support/ScreenTest.h"

#include <QQuickItem>
#include <gtest/gtest-spi.h>

namespace {

constexpr qreal StageWidth = 480;

struct AppDriverTest : ScreenTest
{
    AppDriverTest()
        : ScreenTest(addSignInScreens)
    {
        state().user = {};
        arriveAt(Frame::SignIn);
    }

    /// Moves the sign-in form right, as its slide would, until the middle of its button is `beyond` the
    /// stage's right edge.
    void pushButtonOffStage(qreal beyond)
    {
        QQuickItem *form = app.find("loginmovie");
        ASSERT_TRUE(form);
        form->setX(form->x() + StageWidth + beyond - app.centre("loginbutton").x());
    }
};

TEST_F(AppDriverTest, RefusesToTapAControlWhoseMiddleIsOffTheStage)
{
    pushButtonOffStage(20);
    ASSERT_LT(app.bounds("loginbutton").left(), StageWidth) << "The button is still partly on the stage";

    EXPECT_FALSE(app.canTap("loginbutton"));
    EXPECT_NONFATAL_FAILURE(app.tap("loginbutton"), "loginbutton has its middle off the stage");
}

TEST_F(AppDriverTest, TapsAControlWhoseMiddleIsOnTheStage)
{
    app.type("logincentreid", "12345");
    app.type("loginuserid", "pat-7");
    app.type("loginpassword", "secret9");
    pushButtonOffStage(-20);

    EXPECT_TRUE(app.canTap("loginbutton"));
    service.expect("/loginspeedy.php", statusReply("7,10"));
    service.expect("/reminders.php", listReply({"0"}));
    app.tap("loginbutton");
    EXPECT_EQ(service.count("/loginspeedy.php"), 1);
}

TEST_F(AppDriverTest, APastedTextLandsAsTheSameTextTypedKeyByKey)
{
    app.type("loginuserid", "pat-7 " + QString(150, u'x'));
    const QString typed = app.text("loginuserid");
    ASSERT_FALSE(typed.isEmpty());

    app.type("loginuserid", "");
    app.commitText("pat-7 " + QString(150, u'x'));
    EXPECT_EQ(app.text("loginuserid"), typed);
}

} // namespace
