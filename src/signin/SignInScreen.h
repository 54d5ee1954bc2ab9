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

    SignInStore m_store;
    bool preference = false; // Whether the password is to be remembered.
};
