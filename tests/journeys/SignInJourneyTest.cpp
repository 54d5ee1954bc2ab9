#include "Journey.h"
#include "platform/Keychain.h"
#include "support/Waiting.h"

namespace {

TEST_F(Journey, ANewStudentSignsInWithTheMailedPassword)
{
    app->tap("needtocreatenew");
    app->type("newcentreid", "12345");
    app->type("newuserid", "sam");
    app->type("newemail", "sam@mail.example");
    app->tap("createnewaccount");
    app->tap("findpassword.yesbutton");

    app->type("loginpassword", service.mailedPassword());
    app->tap("loginbutton");
    EXPECT_EQ(app->frame(), Frame::SubjectList);
}

TEST(KeyringJourney, TheSampleStudentSeesRemindersAndIsRememberedAfterARestart)
{
    if (!qEnvironmentVariableIsSet("PLANNER_TEST_KEYRING"))
        GTEST_SKIP() << "Needs the keyring that with-keyring provides";
    const LocalService service;
    Keychain keychain("student-planner-test");
    StudentApp app(service, &keychain);

    app->type("logincentreid", "12345");
    app->type("loginuserid", "DEMO");
    app->type("loginpassword", LocalService::SamplePassword);
    app->tap("rememberpassword");
    app->tap("loginbutton");
    app->savePicture("reminders-sample");
    EXPECT_EQ(app->text("reminder1"), "ENGLISH: Read chapter four and make notes");

    app.restart();
    EXPECT_EQ(app->text("loginuserid"), "DEMO");
    waitUntil([&] { return app->text("loginpassword") == LocalService::SamplePassword; });
    app->tap("loginbutton");
    EXPECT_TRUE(app->shows("reminders"));
}

} // namespace
