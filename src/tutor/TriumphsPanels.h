/*
 * Lays out one page of triumphs: a list of five rows, each with a date, a text and buttons to
 * enlarge or delete it, beside a page label, an add button and a notice for an empty list.
 */
#pragma once

#include "toolkit/Button.h"
#include "toolkit/Clip.h"
#include "toolkit/Label.h"

class TriumphRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, triumphcreated)
    CONTROL(Label, triumphcomment)
    CONTROL(Clip, targetbackground)
    CONTROL(Button, targetenlarge)
    CONTROL(Button, deletesubject) // Deletes the triumph.
};

class TriumphList : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    // The reply holds two values for each row ahead of its total, so Total in TriumphsScreen.cpp
    // depends on this count.
    static constexpr int Rows = 5;

    CONTROL_FAMILY(TriumphRow, triumph, Rows)
    CONTROL(Element, emptyNotice)
    CONTROL(Label, targetpage)
    CONTROL(ButtonPanel, addtolist, "addsubject")
};
