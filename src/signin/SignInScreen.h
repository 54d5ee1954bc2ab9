#pragma once

#include "SignInPanels.h"
#include "SignInStore.h"
#include "app/Screen.h"

/// The first screen: signing in, with account creation and the password reminder beside it.
class SignInScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit SignInScreen(AppStage &stage);

private:
    // The sign-in and reminder panels rest a little to the left of the usual places.
    static constexpr qreal Offset = -2;

    void setUp() override;
    void park() override;

    /// Fills the fields from the remembered sign-in, the names too unless `fillNames` is false.
    void openDatabase(bool fillNames);
    /// Forgets the remembered password if the sign-in that the service has just refused was made with it.
    void forgetRefusedPassword(const RememberedSignIn &names, const QString &password);
    void showPreference(bool remember);
    void rememberpasswordpress();
    void loginbuttonpress();
    void onLoginComplete(const ReplyList &reply, const RememberedSignIn &names, const QString &password);
    static QString notRecognised();
    static QString tooManyTries();
    void refuseSignIn(const QString &message);
    void pauseSignIn();
    void rollforward();
    void onFinishloaderloginerror();
    /// An answer that is neither what was asked for nor a refusal.
    void reportUnreadable();
    /// After a failure or an unreadable answer: all three requests can be sent again.
    void giveScreenBack();

    void needtocreatenewpress();
    void loginbackbuttonpress();
    void createnewaccountpress();
    void onLoginCompletenew(const ReplyList &reply);
    void refuseAccount();
    void pauseAccount();
    void rollforward2();

    void forgottenpasswordpress();
    void forgottenbackbuttonpress();
    void armResend();
    void resendbuttonpress();
    void onLoginCompletenewforgot(const ReplyList &reply);
    void refuseMail();
    void pauseMail();

    Tween &putLoginAway();
    void bringLoginBack();
    void bringLoginBackFromReminder();
    void showMailSentNotice(qreal x);
    void findpasswordchecked();

    CONTROL(LoginPanel, loginmovie, Place::Shown + Offset)
    CONTROL(AccountPanel, createnewmovie, Place::Right)
    CONTROL(MailPanel, passwordremindmovie, Place::Right + Offset)
    CONTROL(MailSentNotice, findpassword)

    /// A sign-in as the panel holds it.
    struct TypedSignIn
    {
        RememberedSignIn names;
        QString password;
    };

    SignInStore m_store;
    bool preference = false; // Whether the password is to be remembered.
    // What the last sign-in or new account put in the panel, which recovery gives back until a sign-in is
    // accepted.
    std::optional<TypedSignIn> m_sent;
    bool m_recovering = false;
    std::optional<TypedSignIn> m_filledIn; // The names on show when the remembered password was filled in.
};
