#pragma once

#include "OrganiserPanels.h"
#include "toolkit/TextField.h"

/// A website exactly as the service sent it, which is how a report names it.
struct SharedWebsite
{
    QString title;
    QString address;
    QString owner;
};

class WebsiteRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, importantsubject) // The title.
    CONTROL(Button, gotolink)
    CONTROL(Button, reportwebsite)
    CONTROL(Element, targettick) // Shows once the website is reported.
    CONTROL(Button, deletewebsite)

    SharedWebsite website;
};

class WebsiteList : public OrganiserList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using OrganiserList::OrganiserList;

    static constexpr int Rows = 8;

    CONTROL(Label, subjecttitle)
    CONTROL_FAMILY(WebsiteRow, importantwebsite, Rows)
};

class WebsiteForm : public EntryForm
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using EntryForm::EntryForm;

    CONTROL(TextField, websitesubject) // The title.
    CONTROL(TextField, websiteaddress)
};
