/*
 * Declares one row of the targets list and the panel that holds a page of such rows. A row's tick
 * works on its background clip, which shows whether the target has been achieved.
 */
#pragma once

#include "app/OptimisticTick.h"
#include "toolkit/Button.h"
#include "toolkit/Clip.h"
#include "toolkit/Label.h"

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

    // The offsets into the page reply in TargetsScreen.cpp rest on this number: two fields for
    // each of 5 rows fill places 0 to 9. Change them together.
    static constexpr int Rows = 5;

    CONTROL(Label, targetsubjectname)
    CONTROL_FAMILY(TargetRow, smarttarget, Rows)
    CONTROL(Element, emptyNotice)
    CONTROL(Label, targetpage)
    CONTROL(ButtonPanel, addtolist, "addsubject")
};
