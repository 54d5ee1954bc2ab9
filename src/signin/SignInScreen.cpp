/*
 * Signs a student in, asks for a new account or has a reminder mailed, with a panel for each that
 * slides in as another goes out. A request holds its buttons back and ends accepted, refused,
 * paused, unreadable or lost, and each ending either gives the controls back or moves on. What was
 * last sent is kept, so that a recovery can put it back in the fields. The store supplies the
 * remembered names and password at set-up, and is written again when a sign-in is accepted or
 * remembering is switched off.
 */
#include "SignInScreen.h"

#include "app/BlockedWordList.h"
#include "app/Numbers.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <QRandomGenerator>

namespace {

/// A student's or a new account's number, as the service gives it.
bool isStudentNumber(const QString &text)
{
    // An empty text has to be turned down first, since all_of is true for it. An optional without
    // a value is less than any number, so a text with no readable integer fails the last test, as
    // "0" does.
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }) &&
           leadingInteger(text) > 0;
}

} // namespace

SignInScreen::SignInScreen(AppStage &stage)
    : Screen(stage, Frame::SignIn, "SignIn/SignInView.qml")
    , m_store(platform().dataFolder, platform().protectedStorage)
{}

// Fills the form in one of three ways: after a recovery with what was sent, after an ended sign-in
// with its names, and otherwise from the store. The buttons are armed first, so that they work
// whichever way is taken.
void SignInScreen::setUp()
{
    findpassword.setX(Place::Left);
    showPreference(false);
    loginmovie.rememberpassword.arm([this] { rememberpasswordpress(); });
    loginmovie.loginbutton.arm([this] { loginbuttonpress(); });
    loginmovie.needtocreatenew.arm([this] { needtocreatenewpress(); });
    loginmovie.forgottenpassword.arm([this] { forgottenpasswordpress(); });
    // Taken out of the state, so that the names are offered once and a later set-up goes by the
    // store again.
    const std::optional<KeptSignIn> kept = std::exchange(state().keptSignIn, {});
    // Both must hold: after a recovery with nothing sent, the form is filled as on any other
    // visit. The flag is cleared either way.
    if (std::exchange(m_recovering, false) && m_sent) {
        // No sign-in has been accepted since these were sent, so they are there to be sent again.
        loginmovie.logincentreid.setText(m_sent->names.centre);
        loginmovie.loginuserid.setText(m_sent->names.userName);
        loginmovie.loginpassword.setText(m_sent->password);
        showPreference(m_sent->names.rememberPassword);
        // Reading the store now would overwrite the fields just filled. What was sent is still
        // held, in case of another recovery.
        return;
    }
    m_sent.reset();
    // After the service has ended a sign-in, the names it was made with are offered again as they stood.
    if (kept) {
        loginmovie.logincentreid.setText(kept->centre);
        loginmovie.loginuserid.setText(kept->userName);
    }
    // With names already in the fields, the store supplies only the preference and the password.
    openDatabase(!kept);
}

void SignInScreen::park()
{
    parkPopups();
    createnewmovie.park();
    loginmovie.setX(Place::Shown);
    // Read once by the next set-up, which then restores what was sent.
    m_recovering = true;
}

void SignInScreen::openDatabase(bool fillNames)
{
    // A record from an earlier visit could otherwise make a typed password pass for one filled in
    // from the store.
    m_filledIn.reset();
    m_store.read([this, fillNames](const RememberedSignIn &stored) {
        if (fillNames) {
            loginmovie.logincentreid.setText(stored.centre);
            loginmovie.loginuserid.setText(stored.userName);
        }
        loginmovie.loginpassword.clear();
        showPreference(stored.rememberPassword);
        if (!preference)
            return;
        m_store.readPassword([this](const QString &password) {
            // A locked keyring can take long to answer, and the student may not have waited.
            if (preference && loginmovie.loginpassword.isEmpty() && !password.isEmpty()) {
                loginmovie.loginpassword.setText(password);
                // Notes the names as they stand in the fields now, so that a refusal can be
                // matched with just this password and these names.
                m_filledIn = {{loginmovie.logincentreid.text(), loginmovie.loginuserid.text(), true},
                              password};
            }
        });
    });
}

// Drops the stored password only if the refused one is the one openDatabase filled in, with the
// same centre and user name. After any other refusal the store is left alone.
void SignInScreen::forgetRefusedPassword(const RememberedSignIn &names, const QString &password)
{
    // Filled in again, it would count as one more wrong password with every tap, until the account is paused.
    if (m_filledIn && m_filledIn->password == password && m_filledIn->names.centre == names.centre &&
        m_filledIn->names.userName == names.userName) {
        m_filledIn.reset();
        m_store.forgetPassword();
    }
}

// Keeps the flag, the tick and the warning in step. The warning shares its line with the other
// messages, so a call replaces whatever stood there.
void SignInScreen::showPreference(bool remember)
{
    preference = remember;
    loginmovie.targettick.setVisible(remember);
    loginmovie.phpmessage.setText(remember ? tr("If this is a public device, your account security may be "
                                                "jeopardised by saving your password")
                                           : QString());
}

// Switching off acts at once: the field is emptied and the store is given the names with no
// password. Switching on stores nothing until a sign-in has been accepted.
void SignInScreen::rememberpasswordpress()
{
    showPreference(!preference);
    if (!preference) {
        loginmovie.loginpassword.clear();
        m_store.addnew({loginmovie.logincentreid.text(), loginmovie.loginuserid.text(), false}, {});
    }
}

void SignInScreen::loginbuttonpress()
{
    const RememberedSignIn names{loginmovie.logincentreid.text(), loginmovie.loginuserid.text(), preference};
    const QString password = loginmovie.loginpassword.text();
    // With a field empty the press ends here, before anything is sent or held back.
    if (names.centre.isEmpty() || names.userName.isEmpty() || password.isEmpty())
        return;

    // Only the answer to the sign-in just sent may say who is signed in.
    renewVisit();
    // Lets a recovery before the answer put the same details back into the fields.
    m_sent = {names, password};
    loginmovie.phpmessage.clear();
    loginmovie.enableButtons(false);
    overlay().show();
    qCDebug(plannerLog) << "sent details";
    // The first fallback handler takes a refusal and the second a lost request. A refusal that
    // comes this way does not touch the stored password, unlike a "false" in the reply.
    post("/loginspeedy.php",
         {{"logincentreid", names.centre}, {"loginuserid", names.userName}, {"loginpassword", password}},
         Fallback::own([this] { refuseSignIn(notRecognised()); }, [this] { onFinishloaderloginerror(); }))
        .onReply([=, this](const ReplyList &reply) { onLoginComplete(reply, names, password); })
        .onPause([this] { pauseSignIn(); });
}

// Goes by the parts of the status between commas. "false" and "false2" are refusals; anything else
// needs a positive number and at least one more part, so "1234,5" is accepted and "1234" is
// reported as unreadable.
void SignInScreen::onLoginComplete(const ReplyList &reply, const RememberedSignIn &names,
                                   const QString &password)
{
    qCDebug(plannerLog) << "got details back";
    const QStringList status = reply.status().split(u',');
    // Splitting gives at least one part even for an empty status, so the first can be read before
    // the size is checked.
    if (status[0] == "false") {
        forgetRefusedPassword(names, password);
        return refuseSignIn(notRecognised());
    }
    // The stored password is kept here, since it is the account that is turned down.
    if (status[0] == "false2")
        return refuseSignIn(tr("Account on blocked list."));
    if (status.size() < 2 || !isStudentNumber(status[0]))
        return reportUnreadable();

    // What was sent counts, not the fields, which the student may have changed while it was on its way.
    state().signIn({status[0], status[1], names.centre, names.userName, password});
    // Once accepted, these details must not come back into the fields after a recovery.
    m_sent.reset();
    m_store.addnew(names, password);
    rollforward();
}

QString SignInScreen::notRecognised()
{
    return tr("Login details not recognised.");
}

QString SignInScreen::tooManyTries()
{
    return tr("There have been too many tries. Wait a little before trying again.");
}

// Leaves the names in the fields but asks for the password again. The copy kept for a recovery
// loses its password too, or the refused one would reappear.
void SignInScreen::refuseSignIn(const QString &message)
{
    loginmovie.enableButtons(true);
    overlay().hide();
    loginmovie.loginpassword.clear();
    loginmovie.phpmessage.setText(message);
    if (m_sent)
        m_sent->password.clear();
}

void SignInScreen::pauseSignIn()
{
    // The password was not checked, so it is left to be sent again once the pause is over.
    loginmovie.enableButtons(true);
    overlay().hide();
    loginmovie.phpmessage.setText(tooManyTries());
}

// The buttons stay held back and the overlay stays up, so nothing can be pressed between the
// answer and the change of frame.
void SignInScreen::rollforward()
{
    putLoginAway().then([this] { goTo(Frame::Reminders); });
}

void SignInScreen::onFinishloaderloginerror()
{
    reportFailure(ErrorPanel::General, [this] { giveScreenBack(); });
}

// For a reply that did arrive but makes no sense; one that never came goes through
// onFinishloaderloginerror.
void SignInScreen::reportUnreadable()
{
    report(ErrorPanel::General, ConnectionErrorPanel::Notice::Unreadable, [this] { giveScreenBack(); });
}

// Follows a failure of any of the three requests, so it restores the controls of each panel
// without asking which was in use. What was typed stays in the fields.
void SignInScreen::giveScreenBack()
{
    overlay().hide();
    loginmovie.enableButtons(true);
    createnewmovie.enableButtons(true);
    armResend();
}

// Moves both panels at once, and arms the new one's buttons when the login panel has finished its
// slide.
void SignInScreen::needtocreatenewpress()
{
    createnewmovie.startAfresh();
    slideIn(createnewmovie, Side::Right);
    putLoginAway().then([this] {
        // The last way back switched these off, so arming them alone would not be enough.
        createnewmovie.enableButtons(true);
        createnewmovie.createnewaccount.arm([this] { createnewaccountpress(); });
        createnewmovie.loginbackbutton.arm([this] { loginbackbuttonpress(); });
    });
}

// Serves the back button and also the end of a successful request for an account. Holding the
// buttons back first stops a second press during the slide.
void SignInScreen::loginbackbuttonpress()
{
    createnewmovie.enableButtons(false);
    slideOut(createnewmovie, Side::Right);
    bringLoginBack();
}

void SignInScreen::createnewaccountpress()
{
    AccountPanel &panel = createnewmovie;
    if (panel.newcentreid.isEmpty() || panel.newuserid.isEmpty() || panel.newemail.isEmpty())
        return;
    // Tested before anything is sent. A match clears the user name alone, so the centre and the
    // address need not be typed again.
    if (BlockedWordList::matches(panel.newuserid.text())) {
        panel.newuserid.clear();
        panel.phpmessage.setText(tr("Inappropriate content not allowed."));
        return;
    }

    loginmovie.phpmessage.clear();
    // The login panel gets the new names already now, so they are there when it comes back,
    // whatever the answer is.
    loginmovie.logincentreid.setText(panel.newcentreid.text());
    loginmovie.loginuserid.setText(panel.newuserid.text());
    // Replaces any earlier sign-in as what a recovery restores. The password is whatever the login
    // panel holds, not the one sent for the new account.
    m_sent = {{panel.newcentreid.text(), panel.newuserid.text(), preference},
              loginmovie.loginpassword.text()};
    panel.enableButtons(false);
    overlay().show();
    post("/newaccount3.php",
         {{"newcentreid", panel.newcentreid.text()},
          {"newuserid", panel.newuserid.text()},
          {"newpassword", QRandomGenerator::system()->bounded(1000, 10000)},
          {"newemail", panel.newemail.text()}},
         Fallback::own([this] { refuseAccount(); }, [this] { onFinishloaderloginerror(); }))
        .onReply([this](const ReplyList &reply) { onLoginCompletenew(reply); })
        .onPause([this] { pauseAccount(); });
}

// Tells a refusal from an accepted account by the status: "false" is the one, a positive number
// the other. Any other text is reported as unreadable.
void SignInScreen::onLoginCompletenew(const ReplyList &reply)
{
    if (reply.status() == "false") {
        refuseAccount();
    } else if (isStudentNumber(reply.status())) {
        // Notes the number without signing in: the student returns to the login panel and signs in
        // from there.
        user().iduser = reply.status();
        rollforward2();
    } else {
        reportUnreadable();
    }
}

// Empties all three fields, whereas a pause leaves them as typed.
void SignInScreen::refuseAccount()
{
    overlay().hide();
    createnewmovie.enableButtons(true);
    createnewmovie.startAfresh(tr("Email account is on the blocked list"));
}

void SignInScreen::pauseAccount()
{
    // Nothing was checked, so what was typed is given back to be sent again later.
    overlay().hide();
    createnewmovie.enableButtons(true);
    createnewmovie.phpmessage.setText(tooManyTries());
}

// The overlay only stops spinning and is not hidden, because the notice dims it next and its
// button undims it.
void SignInScreen::rollforward2()
{
    overlay().stopSpinning();
    loginbackbuttonpress();
    showMailSentNotice(Place::Shown);
}

void SignInScreen::forgottenpasswordpress()
{
    passwordremindmovie.newemail.clear();
    passwordremindmovie.phpmessage.clear();
    // Starts together with the slide below; the reminder panel's buttons are armed when that panel
    // has come in.
    putLoginAway();
    slide(passwordremindmovie, Place::Shown + Offset).from(Place::Right + Offset).then([this] {
        passwordremindmovie.loginbackbutton.arm([this] { forgottenbackbuttonpress(); });
        armResend();
    });
}

// Undoes the arming done when the panel came in, so that neither button answers while it slides
// out. The next visit arms them again.
void SignInScreen::forgottenbackbuttonpress()
{
    passwordremindmovie.loginbackbutton.disarm();
    passwordremindmovie.createnewaccount.disarm();
    slide(passwordremindmovie, Place::Right + Offset).from(Place::Shown + Offset);
    bringLoginBackFromReminder();
}

// Each request disarms the button, so every outcome that leaves the student on the panel has to
// come through here, or no second attempt could be made.
void SignInScreen::armResend()
{
    passwordremindmovie.createnewaccount.arm([this] { resendbuttonpress(); });
}

void SignInScreen::resendbuttonpress()
{
    if (passwordremindmovie.newemail.isEmpty())
        return;

    overlay().dim();
    // Keeps a second press from sending another mail while the first request is on its way.
    passwordremindmovie.createnewaccount.disarm();
    passwordremindmovie.phpmessage.setText(tr("Checking details, please wait"));
    post("/resendemail.php", {{"newemail", passwordremindmovie.newemail.text()}},
         Fallback::own([this] { refuseMail(); }, [this] { onFinishloaderloginerror(); }))
        .onReply([this](const ReplyList &reply) { onLoginCompletenewforgot(reply); })
        .onPause([this] { pauseMail(); });
}

// Looks for the refusal first, since "false" has a message of its own and must not be reported as
// unreadable. The send button is not armed again on success, as the panel goes away.
void SignInScreen::onLoginCompletenewforgot(const ReplyList &reply)
{
    if (reply.status() == "false") {
        refuseMail();
    } else if (!reply.isAccepted()) {
        reportUnreadable();
    } else {
        slide(passwordremindmovie, Place::Right);
        bringLoginBackFromReminder();
        showMailSentNotice(Place::Shown + Offset);
    }
}

// Clears the address because the service did not know it.
void SignInScreen::refuseMail()
{
    overlay().undim().from(1);
    passwordremindmovie.newemail.clear();
    passwordremindmovie.phpmessage.setText(tr("Email address is not recognised"));
    armResend();
}

// Keeps the address, unlike a refusal, so that it can be sent again as it stands.
void SignInScreen::pauseMail()
{
    overlay().undim().from(1);
    passwordremindmovie.phpmessage.setText(tooManyTries());
    armResend();
}

// Holds the buttons back before the slide begins, so that no second press can start another. The
// slide is returned for callers that have something to do when it ends.
Tween &SignInScreen::putLoginAway()
{
    loginmovie.enableButtons(false);
    return slide(loginmovie, Place::Left + Offset).from(Place::Shown + Offset);
}

// The buttons answer only when the panel is back in place, unlike on the way back from the
// reminder panel.
void SignInScreen::bringLoginBack()
{
    slide(loginmovie, Place::Shown + Offset).from(Place::Left + Offset).then([this] {
        loginmovie.enableButtons(true);
    });
}

void SignInScreen::bringLoginBackFromReminder()
{
    // They were held back only while the panel went out, so they answer as it comes in.
    loginmovie.enableButtons(true);
    slide(loginmovie, Place::Shown + Offset);
}

// Comes in from the left, where the set-up put it. The place to stop is passed in because the way
// from the reminder panel needs the offset and the way from a new account does not.
void SignInScreen::showMailSentNotice(qreal x)
{
    overlay().dim();
    slide(findpassword, x).from(Place::Left);
    findpassword.yesbutton.arm([this] { findpasswordchecked(); });
}

// Ends the dimming begun with the notice. The login panel is already on its way back by then, so
// no other panel has to be moved.
void SignInScreen::findpasswordchecked()
{
    overlay().undim();
    slide(findpassword, Place::Left);
}
