/*
 * Plays through the sign-in screen, its new-account and password-mail panels, and the reminders
 * that follow, against a scripted service. A test queues or holds an answer for an endpoint, types
 * and taps as a student would, then checks the screen, the signed-in user, the app's database file
 * and the device's protected storage. An answer has to be queued before the tap that sends the
 * request. Many tests also tap "crashed", the recovery control, which rebuilds the screen from
 * what was typed or stored, or arrive at the frame again to see what outlasts a visit.
 */
#include "signin/SignInArea.h"
#include "support/ScreenTest.h"

#include <QSqlQuery>

namespace {

// Expected in phpmessage when the screen opens with a remembered password.
const QString Warning =
    "If this is a public device, your account security may be jeopardised by saving your password";

struct SignInTest : ScreenTest
{
    SignInTest()
        : ScreenTest(addSignInScreens)
    {
        // Begins with nobody signed in, so a test can tell from the user whether a sign-in took
        // effect.
        state().user = {};
        arriveAt(Frame::SignIn);
    }

    // The fields turn letters into capitals, and the name loses its hyphen: pat-7 becomes PAT7 and
    // secret9 becomes SECRET9. Tests compare with those forms.
    void fillIn()
    {
        app.type("logincentreid", "12345");
        app.type("loginuserid", "pat-7");
        app.type("loginpassword", "secret9");
    }

    // Signs in as student 7 of year 10. Both answers are queued first, because an accepted sign-in
    // asks for the reminders at once. The default list starts with 0, which means no reminders and
    // leads straight to the subject list. The caller must have filled the fields.
    void signIn(const HttpResult &reminders = listReply({"0"}))
    {
        service.expect("/loginspeedy.php", statusReply("7,10"));
        service.expect("/reminders.php", reminders);
        app.tap("loginbutton");
    }

    void fillInNewAccount(const QString &name)
    {
        app.type("createnewmovie.newcentreid", "555");
        app.type("createnewmovie.newuserid", name);
        app.type("createnewmovie.newemail", "sam+1@mail.example");
    }

    QString storePath() const { return device.folder.filePath("database4.db"); }

    // Reads the raw file and not its tables, so text that a deleted or changed row left behind in
    // the file is found too. A file that cannot be opened gives an empty array.
    QByteArray storeBytes() const
    {
        QFile file(storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Returns the first value of the result.
    QVariant queryStore(const QString &sql) const
    {
        // Declared first so that it runs last: the query and the connection must be gone before
        // removeDatabase(), which may not be called while they are in use.
        const auto remove = qScopeGuard([] { QSqlDatabase::removeDatabase("test"); });
        QSqlDatabase store = QSqlDatabase::addDatabase("QSQLITE", "test");
        store.setDatabaseName(storePath());
        store.open();
        QSqlQuery query(sql, store);
        // A statement without rows, such as DELETE, still runs when the query is built, and then
        // gives an invalid QVariant.
        return query.next() ? query.value(0) : QVariant();
    }
};

TEST_F(SignInTest, SendsWhatWasTypedAndGoesOnWhenThereAreNoReminders)
{
    app.savePicture("signin-empty");
    app.tap("loginbutton");
    EXPECT_FALSE(app.isDimmed()) << "Empty fields send nothing";

    app.usePointer(AppDriver::Pointer::Finger);
    fillIn();
    // The second row has a date and a text, but the 0 in the first is enough to skip the
    // reminders.
    signIn(listReply({"0", "", "01/02", "Row 1 alone decides"}));
    EXPECT_EQ(service.last("/loginspeedy.php"),
              (Fields{{"logincentreid", "12345"}, {"loginuserid", "PAT7"}, {"loginpassword", "SECRET9"}}));
    // The id is the first part of the sign-in's answer, 7,10.
    EXPECT_EQ(service.last("/reminders.php"), (Fields{{"userid", "7"}}));
    EXPECT_EQ(app.frame(), Frame::SubjectList);
    EXPECT_EQ(state().user.yeargroup, "10");
    EXPECT_EQ(state().user.editableloginusername, "PAT7");
}

TEST_F(SignInTest, ARefusalSaysWhyAndEmptiesOnlyThePassword)
{
    // In the second answer a further value follows the comma; the part before it picks the
    // message.
    for (const auto &[status, message] :
         {std::pair{"false", "Login details not recognised."}, {"false2,9", "Account on blocked list."}}) {
        // Filled in again on each round, since the refusal before it emptied the password.
        fillIn();
        service.expect("/loginspeedy.php", statusReply(status));
        app.tap("loginbutton");
        EXPECT_EQ(app.text("phpmessage"), message);
        EXPECT_EQ(app.text("loginuserid"), "PAT7");
        EXPECT_EQ(app.text("loginpassword"), "");
    }
    app.savePicture("signin-refused");
    // A refused sign-in leaves no student in the app's database.
    EXPECT_EQ(queryStore("SELECT count(*) FROM students"), 0);
}

TEST_F(SignInTest, APauseSaysToWaitAndKeepsWhatWasTyped)
{
    const QString wait = "There have been too many tries. Wait a little before trying again.";
    fillIn();
    service.expect("/loginspeedy.php", paused());
    app.tap("loginbutton");
    EXPECT_EQ(app.text("phpmessage"), wait);
    EXPECT_EQ(app.text("loginpassword"), "SECRET9") << "The password was not checked";
    EXPECT_FALSE(app.shows("errorconnectionmessage"));
    EXPECT_TRUE(app.canTap("loginbutton"));
    app.savePicture("signin-paused");
    // Nobody is signed in here, so a 401 or 403 turns the sign-in down.
    for (const int status : {401, 403}) {
        service.expect("/loginspeedy.php", signInEnded(status));
        app.tap("loginbutton");
        EXPECT_EQ(app.text("phpmessage"), "Login details not recognised.");
        EXPECT_FALSE(app.shows("signinended"));
        // The refusal emptied the password, and the next round needs one to send.
        app.type("loginpassword", "secret9");
    }

    app.tap("needtocreatenew");
    fillInNewAccount("SAM");
    service.expect("/newaccount3.php", paused());
    app.tap("createnewmovie.createnewaccount");
    EXPECT_EQ(app.text("createnewmovie.phpmessage"), wait);
    EXPECT_EQ(app.text("createnewmovie.newuserid"), "SAM");
    EXPECT_EQ(app.text("createnewmovie.newemail"), "sam+1@mail.example");
    app.savePicture("signin-account-paused");
    // Sent again without typing, which works only because the pause left the form filled.
    service.expect("/newaccount3.php", statusReply("31"));
    app.tap("createnewmovie.createnewaccount");
    // Leads back to the sign-in panel, where the button for a forgotten password is.
    app.tap("findpassword.yesbutton");

    app.tap("forgottenpassword");
    app.type("newemail", "pat@mail.example");
    service.expect("/resendemail.php", paused());
    app.tap("passwordremindmovie.createnewaccount");
    EXPECT_EQ(app.text("passwordremindmovie.phpmessage"), wait);
    EXPECT_EQ(app.text("passwordremindmovie.newemail"), "pat@mail.example");
    EXPECT_FALSE(app.isDimmed());
    app.savePicture("signin-mail-paused");
    service.expect("/resendemail.php", accepted());
    app.tap("passwordremindmovie.createnewaccount");
    EXPECT_TRUE(app.shows("findpassword"));
}

TEST_F(SignInTest, AnAnswerThatIsNeitherAStudentNorARefusalSaysSoAndKeepsWhatWasTyped)
{
    // An answer must have a positive id and a year. 7 lacks the year, 0,10 has no usable id and
    // 7x,10 has an id that is no number.
    for (const QByteArray body : {"", "<html>", "success=", "success=7", "success=0", "success=0,10",
                                  "success=7x,10", "success=true"}) {
        SCOPED_TRACE(body.toStdString());
        fillIn();
        // A tap switches the tick over, and the tick outlasts the round before, so a tap on each
        // round would clear it every second time.
        if (!app.shows("targettick"))
            app.tap("rememberpassword");
        service.expect("/loginspeedy.php", {body});
        app.tap("loginbutton");
        ASSERT_EQ(panelTitle(ErrorPanel::General), "Not understood");
        EXPECT_FALSE(app.canTap("rememberpassword"));
        app.pressKey(Qt::Key_Tab);
        app.typeKeys("X");
        EXPECT_EQ(app.text("logincentreid"), "12345") << "The keyboard does not reach a dimmed screen";
        app.savePicture("signin-not-understood");

        app.tap("errorconnectionmessage.okbutton");
        // The user equals a freshly made one, so nothing of the odd answer was taken over.
        EXPECT_EQ(state().user, SignedInUser());
        EXPECT_EQ(app.frame(), Frame::SignIn);
        EXPECT_EQ(app.text("loginuserid"), "PAT7");
        EXPECT_EQ(app.text("loginpassword"), "SECRET9");
        EXPECT_TRUE(app.shows("targettick"));
        EXPECT_TRUE(app.canTap("loginbutton"));
        EXPECT_EQ(queryStore("SELECT count(*) FROM students"), 0);
    }
}

TEST_F(SignInTest, ARequestForAnAccountOrAMailAnsweredWithoutSenseSaysSoAndKeepsWhatWasTyped)
{
    app.tap("needtocreatenew");
    // A new account is answered with its number, such as 31, so true makes no sense here although
    // it reads like a yes.
    for (const QByteArray body : {"", "<html>", "success=", "success=0", "success=true"}) {
        SCOPED_TRACE(body.toStdString());
        fillInNewAccount("SAM");
        service.expect("/newaccount3.php", {body});
        app.tap("createnewmovie.createnewaccount");
        ASSERT_EQ(panelTitle(ErrorPanel::General), "Not understood");
        EXPECT_FALSE(app.shows("findpassword"));
        app.tap("errorconnectionmessage.okbutton");
        EXPECT_EQ(app.text("createnewmovie.newuserid"), "SAM");
        EXPECT_EQ(app.text("createnewmovie.newemail"), "sam+1@mail.example");
        EXPECT_TRUE(app.canTap("createnewmovie.createnewaccount"));
    }
    // Back to the sign-in panel, from which the password mail is reached.
    app.tap("createnewmovie.loginbackbutton");

    app.tap("forgottenpassword");
    for (const QByteArray body : {"", "<html>", "success=", "success=0"}) {
        SCOPED_TRACE(body.toStdString());
        app.type("newemail", "pat@mail.example");
        service.expect("/resendemail.php", {body});
        app.tap("passwordremindmovie.createnewaccount");
        ASSERT_EQ(panelTitle(ErrorPanel::General), "Not understood");
        EXPECT_FALSE(app.shows("findpassword")) << "No mail is known to have gone";
        app.tap("errorconnectionmessage.okbutton");
        EXPECT_EQ(app.text("passwordremindmovie.newemail"), "pat@mail.example");
        EXPECT_FALSE(app.isDimmed());
    }
    service.expect("/resendemail.php", accepted());
    app.tap("passwordremindmovie.createnewaccount");
    EXPECT_TRUE(app.shows("findpassword"));
}

TEST_F(SignInTest, RecoveryGivesBackWhatWasSentUntilASignInIsAccepted)
{
    // Checks the three fields and that the screen is ready for another try, with the tick still
    // set.
    const auto expectTyped = [this](const QString &centre, const QString &user, const QString &password) {
        EXPECT_EQ(app.text("logincentreid"), centre);
        EXPECT_EQ(app.text("loginuserid"), user);
        EXPECT_EQ(app.text("loginpassword"), password);
        EXPECT_TRUE(app.shows("targettick"));
        EXPECT_TRUE(app.canTap("loginbutton"));
        EXPECT_FALSE(app.isDimmed());
    };
    struct Case
    {
        const char *name;
        std::optional<HttpResult> answer; // None is one still on its way.
        QString password;                 // What recovery then gives back.
    };
    // Recovery gives the password back as long as the answer did not turn the request down. After
    // 413 or false it comes back empty, with the other two fields kept.
    for (const Case &answer : {Case{"on its way", std::nullopt, "SECRET9"},
                               {"empty", HttpResult{}, "SECRET9"},
                               {"0", statusReply("0"), "SECRET9"},
                               {"failure", networkFailure(), "SECRET9"},
                               {"pause", paused(), "SECRET9"},
                               {"413", turnedDown(413), ""},
                               {"false", refused(), ""}}) {
        SCOPED_TRACE(answer.name);
        arriveAt(Frame::SignIn);
        fillIn();
        // No sign-in has been accepted so far, so each arrival starts without the tick and one tap
        // sets it.
        app.tap("rememberpassword");
        if (answer.answer)
            service.expect("/loginspeedy.php", *answer.answer);
        else
            service.hold("/loginspeedy.php");
        app.tap("loginbutton");
        // Goes a second past the delay, so a request still on its way has waited long enough for
        // the overlay's hint.
        app.advance(BusyOverlay::HintDelay + 1s);
        app.tap("crashed");
        expectTyped("12345", "PAT7", answer.password);
        // A second recovery gives the same, so the first one did not use up what was kept.
        app.tap("crashed");
        expectTyped("12345", "PAT7", answer.password);
        if (!answer.answer) {
            // The answer comes after recovery has started a new visit. Though it accepts the
            // sign-in, it must neither sign anybody in nor alter the fields.
            service.release("/loginspeedy.php", statusReply("7,10"));
            app.settle();
            EXPECT_EQ(state().user, SignedInUser()) << "The visit that asked is over";
            expectTyped("12345", "PAT7", "SECRET9");
        }
    }

    // A new account's names stand in the sign-in panel as soon as it is sent.
    app.tap("needtocreatenew");
    fillInNewAccount("SAM");
    service.hold("/newaccount3.php");
    app.tap("createnewmovie.createnewaccount");
    app.tap("crashed");
    // The password is empty because the new one is sent by mail and is not shown here.
    expectTyped("555", "SAM", "");
    service.release("/newaccount3.php", statusReply("31"));

    app.type("loginpassword", "4321");
    signIn();
    // A new arrival followed by recovery has to read the accepted sign-in from storage. The tick
    // was still set, so the password was stored as well.
    arriveAt(Frame::SignIn);
    app.tap("crashed");
    EXPECT_EQ(app.text("loginuserid"), "SAM");
    EXPECT_EQ(app.text("loginpassword"), "4321") << "From the store, as the sign-in was accepted";
}

TEST_F(SignInTest, AnAbandonedSignInHasNoSayOnceAnotherStudentHasSignedIn)
{
    const auto rememberPassword = [this] {
        if (!app.shows("targettick"))
            app.tap("rememberpassword");
    };
    // The late answer may accept, refuse or fail. Each would do something different to the screen
    // if it were still listened to.
    for (const HttpResult &late : {statusReply("7,10"), statusReply("false"), networkFailure()}) {
        arriveAt(Frame::SignIn);
        fillIn();
        rememberPassword();
        // This first request stays open while the second one, to the same address, gets the answer
        // queued below.
        service.hold("/loginspeedy.php");
        app.tap("loginbutton");
        app.tap("crashed");

        app.type("logincentreid", "12345");
        app.type("loginuserid", "sam-8");
        app.type("loginpassword", "other8");
        rememberPassword();
        service.expect("/loginspeedy.php", statusReply("8,11"));
        // Held so that the second student's visit is still waiting when the first student's answer
        // arrives.
        service.hold("/reminders.php");
        app.tap("loginbutton");
        ASSERT_EQ(app.frame(), Frame::Reminders);

        service.release("/loginspeedy.php", late);
        app.settle();
        EXPECT_EQ(app.frame(), Frame::Reminders);
        EXPECT_EQ(state().user.iduser, "8");
        EXPECT_EQ(state().user.editableloginusername, "SAM8");
        EXPECT_TRUE(app.shows("loadingbar")) << "B's reminders are still on their way";
        EXPECT_FALSE(app.shows("errorconnectionmessage"));
        // Had the late acceptance been handled, the first student's name would stand in the
        // database file.
        EXPECT_FALSE(storeBytes().contains("PAT7"));
        // Comparing the whole list also shows that no password of the first student was added
        // beside it.
        EXPECT_EQ(device.protectedStorage.secrets.values(), QStringList{"OTHER8"});
        // Ends the open request, so the next round starts with nothing on its way.
        service.release("/reminders.php", listReply({"0"}));
        app.settle();
    }
}

TEST_F(SignInTest, EachErrorPanelOkRunsOnlyItsOwnRecovery)
{
    fillIn();
    service.expect("/loginspeedy.php", networkFailure());
    app.tap("loginbutton");
    app.savePicture("signin-no-connection");
    EXPECT_FALSE(app.shows("loadingbar")) << "The spinner rests behind a pop-up";
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_EQ(app.text("loginpassword"), "SECRET9");

    // The fields need no typing, as the failure kept them. This time the sign-in is accepted and
    // the reminders fail, so OK must lead back to the sign-in frame and not merely close the
    // panel.
    signIn(networkFailure());
    EXPECT_EQ(app.frame(), Frame::Reminders);
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_EQ(app.frame(), Frame::SignIn);
    EXPECT_TRUE(app.canTap("loginbutton"));
}

TEST_F(SignInTest, ThePasswordIsKeptOnlyInProtectedStorageAndOnlyWhileTicked)
{
    fillIn();
    app.tap("rememberpassword");
    // Ticking alone stores nothing; the password is kept once a sign-in has been accepted.
    EXPECT_TRUE(device.protectedStorage.secrets.isEmpty());
    signIn();

    arriveAt(Frame::SignIn);
    app.savePicture("signin-remembered");
    EXPECT_EQ(app.text("loginpassword"), "SECRET9");
    EXPECT_TRUE(app.shows("targettick"));
    EXPECT_EQ(app.text("phpmessage"), Warning);
    EXPECT_FALSE(storeBytes().contains("SECRET9"));

    // Taking the tick away clears the field and the stored password at once, without another
    // sign-in.
    app.tap("rememberpassword");
    EXPECT_EQ(app.text("loginpassword"), "");
    EXPECT_TRUE(device.protectedStorage.secrets.isEmpty());
    app.tap("crashed");
    EXPECT_EQ(app.text("loginuserid"), "PAT7");
    EXPECT_FALSE(app.shows("targettick"));
    // The student's row stays, which is how the name can still be filled in.
    EXPECT_EQ(queryStore("SELECT count(*) FROM students"), 1);
}

TEST_F(SignInTest, ARememberedPasswordThatTheServiceRefusesIsNotFilledInAgain)
{
    fillIn();
    app.tap("rememberpassword");
    // Remembers SECRET9, the state from which each case below starts. This is the first of the
    // seven requests counted further down.
    signIn();
    // Only a refusal of the remembered password itself forgets it.
    for (const auto &[name, answer, typed] : {std::tuple{"pause", paused(), ""},
                                              {"failure", networkFailure(), ""},
                                              {"413", turnedDown(413), ""},
                                              {"blocked", statusReply("false2"), ""},
                                              {"another password", refused(), "other1"}}) {
        SCOPED_TRACE(name);
        arriveAt(Frame::SignIn);
        // An ASSERT, because the case tests nothing unless the remembered password was filled in.
        ASSERT_EQ(app.text("loginpassword"), "SECRET9");
        // An empty text means that the remembered password itself is sent.
        if (!QString(typed).isEmpty())
            app.type("loginpassword", typed);
        service.expect("/loginspeedy.php", answer);
        app.tap("loginbutton");
        // Some of the answers bring up a panel and others just a message, so it is closed where it
        // shows.
        if (app.shows("errorconnectionmessage"))
            app.tap("errorconnectionmessage.okbutton");
        EXPECT_EQ(device.protectedStorage.secrets.values(), QStringList{"SECRET9"});
    }

    // Changed elsewhere, the remembered password is wrong, and each try with it would count against the
    // account.
    arriveAt(Frame::SignIn);
    service.expect("/loginspeedy.php", refused());
    app.tap("loginbutton");
    EXPECT_EQ(app.text("phpmessage"), "Login details not recognised.");
    EXPECT_TRUE(device.protectedStorage.secrets.isEmpty());
    // The first round recovers within the visit and the second arrives afresh; neither may find
    // the refused password again.
    for (const bool restart : {false, true}) {
        if (restart)
            arriveAt(Frame::SignIn);
        else
            app.tap("crashed");
        EXPECT_EQ(app.text("loginuserid"), "PAT7");
        EXPECT_EQ(app.text("loginpassword"), "");
        EXPECT_TRUE(app.shows("targettick")) << "The wish to remember one stays";
        app.tap("loginbutton");
        // One sign-in to begin with, five cases and one refusal make seven. The tap above adds
        // none, as an empty password is not sent.
        EXPECT_EQ(service.count("/loginspeedy.php"), 7);
    }

    // The tick was never taken away, so the accepted new password is stored without another tap.
    app.type("loginpassword", "new5");
    signIn();
    arriveAt(Frame::SignIn);
    EXPECT_EQ(app.text("loginpassword"), "NEW5");
}

TEST_F(SignInTest, APasswordLeftInTheFileIsMovedOutOrDropped)
{
    // With the flag 1 the password is wanted and moves to protected storage. With an empty flag it
    // is dropped, and the second round also expects the one stored by the first to be gone.
    for (const auto &[flag, password] : {std::pair<QString, QString>{"1", "OLDSECRET"}, {"", ""}}) {
        queryStore("DELETE FROM students");
        queryStore("INSERT INTO students VALUES (3, '12345', 'PAT', 'OLDSECRET', '" + flag + "')");
        app.tap("crashed");
        EXPECT_EQ(app.text("loginpassword"), password);
        // Joining turns an empty list into an empty text, so one comparison serves both rounds.
        EXPECT_EQ(device.protectedStorage.secrets.values().join(""), password);
        // Clearing the column is not enough: the old text may not linger in unused parts of the
        // file either.
        EXPECT_FALSE(storeBytes().contains("OLDSECRET"));
    }
}

TEST_F(SignInTest, ABrokenStoreDoesNotStopSigningIn)
{
    QFile store(storePath());
    // Opening for writing alone empties the file first. The 4096 letters then lack the header of
    // an SQLite database, so it cannot be read as one.
    store.open(QIODevice::WriteOnly);
    store.write(QByteArray(4096, 'x'));
    store.close();
    // Makes the screen read the broken file before the sign-in has to do without it.
    app.tap("crashed");
    fillIn();
    signIn();
    EXPECT_EQ(app.frame(), Frame::SubjectList);
}

TEST_F(SignInTest, ANewAccountEndsOnTheSignInPanelWithItsNames)
{
    app.tap("needtocreatenew");
    fillInNewAccount("ATWAT1");
    // No answer is queued, as the name is turned down on the device before anything is sent.
    app.tap("createnewmovie.createnewaccount");
    EXPECT_EQ(app.text("createnewmovie.phpmessage"), "Inappropriate content not allowed.");
    EXPECT_EQ(app.text("newuserid"), "");
    app.savePicture("signin-new-account");

    fillInNewAccount("SAM");
    service.expect("/newaccount3.php", networkFailure());
    app.tap("createnewmovie.createnewaccount");
    app.tap("okbutton");
    service.expect("/newaccount3.php", refused());
    // The failure kept the form, so it goes out again as it stands. The refusal that follows
    // empties the address, and the form is filled in anew below.
    app.tap("createnewmovie.createnewaccount");
    EXPECT_EQ(app.text("createnewmovie.phpmessage"), "Email account is on the blocked list");
    EXPECT_EQ(app.text("newemail"), "");

    fillInNewAccount("SAM");
    service.expect("/newaccount3.php", statusReply("31"));
    app.tap("createnewmovie.createnewaccount");
    Fields sent = service.last("/newaccount3.php");
    // The app makes up the password, a number from 1000 to 9999, so only its form can be checked.
    // extract() also takes it out of the map, which lets the other fields be compared exactly.
    EXPECT_THAT(sent.extract("newpassword").mapped().toStdString(), testing::MatchesRegex("[1-9][0-9]{3}"));
    EXPECT_EQ(sent,
              (Fields{{"newcentreid", "555"}, {"newuserid", "SAM"}, {"newemail", "sam+1@mail.example"}}));
    app.savePicture("signin-mail-sent");

    app.tap("findpassword.yesbutton");
    EXPECT_EQ(app.text("loginuserid"), "SAM");
    EXPECT_TRUE(app.canTap("loginbutton"));
}

TEST_F(SignInTest, APasswordReminderCanBeSentAgainAfterARefusalOrAFailure)
{
    const QString send = "passwordremindmovie.createnewaccount";
    app.tap("forgottenpassword");
    // Stops while the panels are still moving; the next line lets 800 ms of that movement pass.
    app.tapAndFreeze("passwordremindmovie.loginbackbutton");
    app.advance(800ms);
    EXPECT_TRUE(app.canTap("loginbutton"))
        << "Back from the reminder, the sign-in panel answers on its way in";
    app.settle();
    app.tap("forgottenpassword");
    // The address is still empty, so this tap sends nothing and needs no queued answer.
    app.tap(send);

    app.type("newemail", "who@mail.example");
    service.expect("/resendemail.php", refused());
    app.tap(send);
    EXPECT_EQ(app.text("phpmessage"), "Email address is not recognised");
    app.savePicture("signin-lost-password");

    app.type("newemail", "pat@mail.example");
    service.expect("/resendemail.php", networkFailure());
    app.tap(send);
    app.tap("okbutton");
    service.expect("/resendemail.php", accepted());
    // Sent again after the failure without typing the address anew.
    app.tap(send);
    EXPECT_EQ(service.last("/resendemail.php"), (Fields{{"newemail", "pat@mail.example"}}));
    app.tap("findpassword.yesbutton");
    EXPECT_TRUE(app.canTap("loginbutton"));
}

TEST_F(SignInTest, RemindersKeepTheirRowsAndComeBackAfterRecovery)
{
    fillIn();
    // Eight rows of a date and a text. Ten @ stand for a comma and ten ~ for an apostrophe, so the
    // first text reads Pen, 'ink, while %2B is left as it is. A row whose date is 0 is hidden.
    signIn(listReply({"08/01", "Pen@@@@@@@@@@ ~~~~~~~~~~ink %2B", "Wednesday 14 January",
                      QString("Long text ").repeated(20), "0", "", "11/01/27", "<b>Trip</b>", "0", "", "0",
                      "", "0", "", "0", ""}));
    app.savePicture("reminders");
    EXPECT_EQ(app.text("reminder1"), "Pen, 'ink %2B");
    EXPECT_FALSE(app.isCut("date2") || app.isCut("reminder2")) << "A long date and text are shown whole";
    EXPECT_FALSE(app.shows("date3"));
    // The fourth row keeps its place although the third is hidden; rows do not move up.
    EXPECT_EQ(app.text("date4"), "11/01/27");

    service.expect("/reminders.php", listReply({"08/01", "Short reply"}));
    app.tap("crashed");
    // The reply to the recovery has just one row. A missing row is not hidden, as that takes a 0.
    EXPECT_TRUE(app.shows("date3"));
    app.tap("submitwebsite");
    EXPECT_EQ(app.frame(), Frame::SubjectList);
    EXPECT_TRUE(app.isDimmed());
}

TEST_F(SignInTest, RemindersTooLongForTheCardScrollAndLeaveOKInReach)
{
    fillIn();
    QStringList reply;
    // Eight texts of 300 characters are more than the card can show at once.
    for (int row = 1; row <= 8; ++row)
        reply << QString("Thursday %1 January").arg(row) << QString("Long text ").repeated(30);
    signIn(listReply(reply));
    app.savePicture("reminders-many");
    // The button must lie wholly within the 480 by 800 screen without any scrolling.
    EXPECT_TRUE(QRectF(0, 0, 480, 800).contains(app.bounds("reminders.submitwebsite")));
    app.tap("submitwebsite");
    EXPECT_EQ(app.frame(), Frame::SubjectList);
}

TEST_F(SignInTest, RemindersScrollUnderAFingerAsUnderTheMouse)
{
    QStringList reply;
    for (int row = 1; row <= 8; ++row)
        reply << QString("%1/01").arg(row) << QString("Long text ").repeated(30);
    for (const auto pointer : {AppDriver::Pointer::Finger, AppDriver::Pointer::Mouse}) {
        SCOPED_TRACE(int(pointer));
        app.usePointer(pointer);
        // Arrives anew for each pointer, so the second round does not start from a scrolled list.
        arriveAt(Frame::SignIn);
        fillIn();
        signIn(listReply(reply));
        const QRectF first = app.bounds("reminder1");
        // Drags 200 upwards, from 250 below the first text's centre to 50 below it. The check asks
        // for more than 150, which leaves room for the distance a drag needs before it starts to
        // scroll.
        app.swipe(first.center() + QPointF(0, 250), first.center() + QPointF(0, 50));
        app.settle();
        EXPECT_LT(app.bounds("reminder1").top(), first.top() - 150);
        app.tap("submitwebsite");
        EXPECT_EQ(app.frame(), Frame::SubjectList);
    }
}

} // namespace
