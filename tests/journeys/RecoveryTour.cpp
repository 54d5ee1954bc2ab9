#include "Tours.h"

/// The rewards' answer is lost on its way, and the student reloads the screen.
void tourRecovery(StudentApp &app)
{
    app.withRequestsLost([&] {
        app->tap("rewards");
        app->savePicture("recovery-waiting");
    });
    EXPECT_TRUE(app->isDimmed());
    app->tap("crashed");
    EXPECT_FALSE(app->isDimmed());
    EXPECT_TRUE(app->text("current").startsWith("You have achieved"));
    app->tap("shieldback");
}
