#pragma once

#include "toolkit/Button.h"
#include "toolkit/Label.h"

/// One entry of a TitledList. The whole row is its button.
class TitledRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, importantsubject) // The title.
    CONTROL(Label, importantcreator)
    CONTROL(Element, targettick) // Shows once the entry is completed.
    CONTROL(Button, button)

    /// As the service sent it.
    QString id;
};

/// The part of a TitledList that slides.
class TitledPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    static constexpr int Rows = 8;

    CONTROL(Label, subjecttitle)
    CONTROL_FAMILY(TitledRow, rows, Rows)
    CONTROL(Element, emptyNotice)
};
