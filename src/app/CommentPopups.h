#pragma once

#include "PagedList.h"
#include "toolkit/Confirmation.h"
#include "toolkit/TextField.h"

// The pop-ups of a list whose entries are a date and a free text: the targets and the triumphs.

class CommentForm : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    CommentForm(QObject *parent, const QString &name, const QString &fieldName)
        : Popup(parent, name)
    {
        comment.setObjectName(fieldName);
    }

    CONTROL(TextField, comment)
    CONTROL(Button, savesubject) // Saves the comment.
};

class CommentViewer : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    void fill(const QString &date, const QString &comment)
    {
        targetdate.setText(date);
        targetcomment.setText(comment);
    }

    CONTROL(Label, targetdate)
    CONTROL(Label, targetcomment)
    CONTROL(Button, savesubject) // Closes the viewer.
};

class CommentDeletion : public Confirmation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Confirmation::Confirmation;

    void fill(ListPosition position, const QString &date)
    {
        targetnumber.setText(QString::number(position));
        targetdate.setText(date);
    }

    CONTROL(Label, targetnumber)
    CONTROL(Label, targetdate)
};
