/*
 * Takes the signed-in sample student out to the sign-in screen, through a refusal, a password
 * reminder and a new account, and back to the subject list. The helpers hand over through what is
 * on the screen, so they work in the order that tourSignIn gives them.
 */
#include "Tours.h"

namespace {

// A failed ASSERT returns from this helper alone, and the tour goes on to its next step.
void signOut(StudentApp &app)
{
    app->tap("logoutbutton");
    app->tap("logoutmessage.yesbutton");
    ASSERT_EQ(app->frame(), Frame::SignIn);
    app->savePicture("sign-in");
}

void tryAWrongPassword(StudentApp &app)
{
    app->type("loginmovie.logincentreid", "12345");
    app->type("loginmovie.loginuserid", "DEMO");
    app->type("loginmovie.loginpassword", "0000");
    app->tap("loginmovie.loginbutton");
    EXPECT_EQ(app->text("loginmovie.phpmessage"), "Login details not recognised.");
    app->savePicture("sign-in-refused");
}

// The refused address leaves the form open, so the second try retypes the address and nothing
// more.
void askForAReminder(StudentApp &app)
{
    app->tap("forgottenpassword");
    app->type("passwordremindmovie.newemail", "nobody@school.example");
    app->tap("passwordremindmovie.createnewaccount");
    EXPECT_EQ(app->text("passwordremindmovie.phpmessage"), "Email address is not recognised");
    app->savePicture("sign-in-password-reminder");

    // The old password goes on working until the mailed one is used.
    app->type("passwordremindmovie.newemail", "demo@school.example");
    app->tap("passwordremindmovie.createnewaccount");
    app->savePicture("sign-in-reminder-sent");
    app->tap("findpassword.yesbutton");
}

/// Opens an account under a new name each time, so that the tour can be walked again.
void openAnAccount(StudentApp &app)
{
    static int accounts = 0;
    const QString name = QString("TOUR%1").arg(++accounts);
    app->tap("needtocreatenew");
    app->type("createnewmovie.newcentreid", "12345");
    app->type("createnewmovie.newuserid", name);
    app->type("createnewmovie.newemail", name.toLower() + "@mail.example");
    app->savePicture("sign-in-new-account");
    app->tap("createnewmovie.createnewaccount");
    app->savePicture("sign-in-account-made");
    app->tap("findpassword.yesbutton");
    EXPECT_EQ(app->text("loginmovie.loginuserid"), name);
}

void signInToReminders(StudentApp &app)
{
    // The form still names the account just made, so the user ID is typed over. The centre is the
    // same for both.
    app->type("loginmovie.loginuserid", "DEMO");
    app->type("loginmovie.loginpassword", LocalService::SamplePassword);
    app->tap("loginmovie.loginbutton");
    ASSERT_EQ(app->frame(), Frame::Reminders);
    app->savePicture("reminders");
    app->tap("reminders.submitwebsite");
    ASSERT_EQ(app->frame(), Frame::SubjectList);
}

} // namespace

void tourSignIn(StudentApp &app)
{
    signOut(app);
    tryAWrongPassword(app);
    askForAReminder(app);
    openAnAccount(app);
    signInToReminders(app);
}
