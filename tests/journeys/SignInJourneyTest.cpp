/*
 * Walks the app through signing in against a service that runs on this machine, from a first
 * account to a paused one. Most of the tests share the fixture's app and service, and the keyring
 * test builds its own pair around a named keychain. The secrecy test uses both helpers here:
 * LogRecorder gathers what is logged, and filesHolding searches what the app and the service have
 * written to disk. Steps run in the order a student would tap them, so each one depends on the
 * screen that the last one left.
 */
#include "Journey.h"
#include "platform/Keychain.h"
#include "support/Waiting.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

/// Turns the debug log on, and keeps every line of it and of Qt's own messages, while it lives.
class LogRecorder
{
public:
    // The handler is installed first, to learn the previous one, and the debug log is turned on
    // last, once there is an object to record into.
    LogRecorder()
        : m_previous(qInstallMessageHandler(record))
    {
        recorder = this;
        QLoggingCategory::setFilterRules("planner.debug=true");
    }
    ~LogRecorder()
    {
        // Undoes the constructor in reverse: the old handler is back before the pointer is
        // cleared, so record is no longer the handler when there is no recorder.
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(m_previous);
        recorder = nullptr;
    }
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    QString lines;

private:
    // Qt takes a plain function as its handler, with no object attached, so this one is static and
    // finds its object through the static pointer. That allows for one recorder at a time.
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        recorder->lines += message + '\n';
        // Passing the message on keeps the earlier handler at work while the recorder lives.
        recorder->m_previous(type, context, message);
    }

    static inline LogRecorder *recorder = nullptr;
    QtMessageHandler m_previous;
};

/// The files under the folder that hold the text, in UTF-8 or UTF-16.
QStringList filesHolding(const QString &folder, const QString &text)
{
    QStringList holding;
    // Hidden files are left out of a listing unless asked for, and a password in one of them would
    // then be missed.
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        // The raw UTF-16 bytes in this machine's byte order, two for each code unit: a password of
        // 12 letters is searched for as 24 bytes.
        const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        if (bytes.contains(text.toUtf8()) || bytes.contains(utf16))
            holding << file.fileName();
    }
    return holding;
}

// The sign-in form gets a password and nothing else, so the test relies on the form already
// holding the new centre and user ID.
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

TEST_F(Journey, NoPasswordIsLoggedOrKeptInTheClearOnTheDeviceOrByTheService)
{
    // Long and odd enough not to turn up by chance, so a plain search for it is enough.
    const QString changed = "QX7K9Z4M2P8W";
    // Has to exist before the first tap, or the lines logged while the account is made would go
    // unsearched.
    const LogRecorder log;

    app->tap("needtocreatenew");
    app->type("newcentreid", "12345");
    app->type("newuserid", "KIM");
    app->type("newemail", "kim@mail.example");
    app->tap("createnewaccount");
    app->tap("findpassword.yesbutton");
    const QString mailed = service.mailedPassword();
    // An empty password would be found in every file and at any word boundary of the log, so the
    // searches below need a real one.
    ASSERT_EQ(mailed.size(), 4);
    app->type("loginpassword", mailed);
    // Asks the app to keep the password, which gives the search of its folder something to find if
    // it is stored as plain text.
    app->tap("rememberpassword");
    app->tap("loginbutton");
    ASSERT_EQ(app->frame(), Frame::SubjectList);

    app->tap("edityourprofile");
    app->type("updatepassword", changed);
    app->tap("saveprofile");
    app->tap("logoutbutton");
    app->tap("logoutmessage.yesbutton");
    app->type("loginpassword", changed);
    app->tap("loginbutton");
    ASSERT_EQ(app->frame(), Frame::SubjectList) << "The changed password does not sign in";
    app.restart();
    // The remembered password may arrive a little after the restart. Its arrival shows that the
    // app did keep it, so not finding it in the folder means something.
    waitUntil([&] { return app->text("loginpassword") == changed; });

    // Four characters can easily occur inside a longer run, so whole words are matched: were the
    // password 4821, "id=4821" would count and "148213" would not.
    EXPECT_FALSE(log.lines.contains(QRegularExpression("\\b" + mailed + "\\b"))) << log.lines;
    EXPECT_FALSE(log.lines.contains(changed)) << log.lines;
    EXPECT_EQ(filesHolding(app.device.folder.path(), changed), QStringList());
    EXPECT_EQ(filesHolding(service.folder(), changed), QStringList());
    // The new account's password is mailed, and only the mail holds it.
    const QStringList mailing = filesHolding(service.folder() + "/outbox", mailed);
    EXPECT_EQ(mailing.size(), 1);
    EXPECT_EQ(filesHolding(app.device.folder.path(), mailed), QStringList());
}

TEST_F(Journey, APasswordChangedOnAnotherDeviceEndsTheSignInAndTheGradeIsSaidToBeLost)
{
    app.signIn();
    app.openSubject();
    // The profile is posted whole, so the year group is sent back as it stands and the password is
    // what changes.
    const QString yeargroup = app->stage().state().user.yeargroup;
    // The same student sets a new password elsewhere, which ends every other sign-in.
    ServiceClient elsewhere(service, "DEMO");
    ASSERT_EQ(elsewhere
                  .post("/checkprofile4.php", {{"idvalue", elsewhere.userid},
                                               {"updatecentreid", "12345"},
                                               {"userid", "DEMO"},
                                               {"updatepassword", "1357"},
                                               {"updateyear", yeargroup}})
                  .status(),
              "true");

    // This save is the app's first tap since the password changed, and it is how the app finds out
    // that its sign-in has ended.
    app->type("aut1", "B");
    app->tap("record.saveprofile");
    ASSERT_TRUE(app->shows("signinended")) << "A grade met by an ended sign-in is no lost connection";
    EXPECT_EQ(app->stage().signinended.title(), "Signed out");
    EXPECT_FALSE(app->shows("errorconnectionmessage"));
    app->savePicture("signin-ended-journey");
    app->tap("signinended.okbutton");
    EXPECT_EQ(app->frame(), Frame::SignIn);
    EXPECT_EQ(app->text("logincentreid"), "12345");
    EXPECT_EQ(app->text("loginuserid"), "DEMO");

    // Reads the grade afresh under the new password, to show that the message told the truth.
    app.signIn("DEMO", "1357");
    app.openSubject();
    EXPECT_NE(app->text("aut1"), "B") << "The grade was said not to be saved";
}

TEST_F(Journey, AnAccountPausedAfterWrongPasswordsSaysToWaitEvenForTheRightOne)
{
    ServiceClient guesser(service);
    // All six are still answered as plain wrong guesses, so the pause is not yet in the way of the
    // guess sent after them.
    for (int guess = 0; guess < 6; ++guess)
        ASSERT_EQ(guesser.signIn("12345", "DEMO", "0000"), "false");
    // One more wrong guess on its way, which pauses the account for longer once it has been checked.
    bool answered = false;
    // Does not wait for the answer, so the app can try to sign in while this guess is still being
    // dealt with.
    guesser.sendLater(
        {HttpRequest::Method::Post, "/loginspeedy.php", "application/x-www-form-urlencoded",
         formOf({{"logincentreid", "12345"}, {"loginuserid", "DEMO"}, {"loginpassword", "0000"}})},
        [&answered](const HttpResult &) { answered = true; });
    // Gives the guess time to reach the service ahead of the app's own attempt.
    QTest::qWait(300);

    app->type("logincentreid", "12345");
    app->type("loginuserid", "DEMO");
    app->type("loginpassword", LocalService::SamplePassword);
    app->tap("loginbutton");
    EXPECT_EQ(app->text("phpmessage"), "There have been too many tries. Wait a little before trying again.");
    // The password stays in its box, which is why the second attempt below is one tap with no
    // typing.
    EXPECT_EQ(app->text("loginpassword"), LocalService::SamplePassword);
    EXPECT_FALSE(app->shows("errorconnectionmessage"));
    app->savePicture("signin-paused-journey");

    waitUntil([&answered] { return answered; });
    // The answer marks the start of the longer pause, and this wait lets it run out.
    QTest::qWait(500);
    app->tap("loginbutton");
    // Reminders may come up before the subject list, and both ways count as signed in.
    if (app->shows("reminders"))
        app->tap("reminders.submitwebsite");
    EXPECT_EQ(app->frame(), Frame::SubjectList) << "Once the pause is over, the right password signs in";
}

TEST(KeyringJourney, TheSampleStudentSeesRemindersAndIsRememberedAfterARestart)
{
    if (!qEnvironmentVariableIsSet("PLANNER_TEST_KEYRING"))
        GTEST_SKIP() << "Needs the keyring that with-keyring provides";
    const LocalService service;
    // Declared before the app, which is given its address, so that it is destroyed after the app.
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
    // Nothing is typed after the restart: the user ID is expected at once, while the password is
    // waited for.
    waitUntil([&] { return app->text("loginpassword") == LocalService::SamplePassword; });
    app->tap("loginbutton");
    EXPECT_TRUE(app->shows("reminders"));
}

} // namespace
