#pragma once

#include "app/OptimisticTick.h"
#include "toolkit/Clip.h"
#include "toolkit/Confirmation.h"
#include "toolkit/TextField.h"

class TargetRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, targetcreated)
    CONTROL(Label, targetcomment)
    CONTROL(Clip, targetbackground) // Marked once achieved.
    CONTROL(Button, targettick)
    CONTROL(Button, targetenlarge)
    CONTROL(Button, deletesubject) // Deletes the target.

    OptimisticTick objachieved{targetbackground, OptimisticTick::Asks::NewState};
};

class TargetList : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    static constexpr int Rows = 5;

    CONTROL(Label, targetsubjectname)
    CONTROL_FAMILY(TargetRow, smarttarget, Rows)
    CONTROL(Element, emptyNotice)
    CONTROL(Label, targetpage)
    CONTROL(ButtonPanel, addtolist, "addsubject")
};

class AddTargetForm : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(TextField, targetcomment)
    CONTROL(Button, savesubject) // Saves the target.
};

class TargetViewer : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Label, targetdate)
    CONTROL(Label, targetcomment)
    CONTROL(Button, savesubject) // Closes the viewer.
};

class TargetDeletion : public Confirmation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Confirmation::Confirmation;

    CONTROL(Label, targetnumber)
    CONTROL(Label, targetdate)
};
