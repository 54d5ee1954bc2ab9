#pragma once

#include "toolkit/Confirmation.h"
#include "toolkit/Label.h"

/// A page of one of the organiser's lists. Subclasses add the rows.
class OrganiserList : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    OrganiserList(QObject *parent, const QString &name)
        : Panel(parent, name, Place::Right)
    {}

    CONTROL(Element, emptyNotice)
    CONTROL(Button, addtolist)
};

/// The form for a new entry. Its one button also cancels it, while its main text is empty.
class EntryForm : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    EntryForm(QObject *parent, const QString &name, const QString &submitName)
        : Popup(parent, name)
    {
        submit.setObjectName(submitName);
    }

    CONTROL(Button, submit)
};

class EntryDeletion : public Confirmation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Confirmation::Confirmation;

    CONTROL(Label, titletext)
};
