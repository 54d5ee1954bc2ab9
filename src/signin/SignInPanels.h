/*
 * Groups the fields and buttons of the sign-in panels, with switches that hold a panel's buttons
 * back while it moves or waits for a reply. The panels do not talk to the service: the screen that
 * owns them arms their buttons and reads their fields.
 */
#pragma once

#include "toolkit/Button.h"
#include "toolkit/TextField.h"

class LoginPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    // The rememberpassword button is not among these, so it is left as it is.
    void enableButtons(bool enabled)
    {
        for (Button *button : {&loginbutton, &needtocreatenew, &forgottenpassword})
            button->setTakesTaps(enabled);
    }

    CONTROL(TextField, logincentreid, "0-9A-Z")
    CONTROL(TextField, loginuserid, "0-9A-Z")
    CONTROL(TextField, loginpassword, "0-9A-Z")
    CONTROL(Button, rememberpassword)
    CONTROL(Element, targettick) // The tick of rememberpassword.
    CONTROL(Label, phpmessage)   // The message line.
    CONTROL(Button, loginbutton)
    CONTROL(Button, needtocreatenew)
    CONTROL(Button, forgottenpassword)
};

/// Asks for a mail to be sent to an address: on its own, the password reminder panel.
class MailPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    // Used on the new account panel; on the reminder panel the screen arms and disarms the buttons
    // instead.
    void enableButtons(bool enabled)
    {
        createnewaccount.setTakesTaps(enabled);
        loginbackbutton.setTakesTaps(enabled);
    }

    CONTROL(TextField, newemail)
    CONTROL(Label, phpmessage)
    CONTROL(Button, createnewaccount) // Sends, on the reminder panel too.
    CONTROL(Button, loginbackbutton)
};

class AccountPanel : public MailPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using MailPanel::MailPanel;

    // Without a message, the line left from the last attempt is emptied along with the fields.
    void startAfresh(const QString &message = {})
    {
        for (TextField *field : {&newcentreid, &newuserid, &newemail})
            field->clear();
        phpmessage.setText(message);
    }

    CONTROL(TextField, newcentreid, "0-9A-Z")
    CONTROL(TextField, newuserid, "0-9A-Z")
};

class MailSentNotice : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Button, yesbutton)
};
