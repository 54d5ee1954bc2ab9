#pragma once

#include "toolkit/Button.h"

class ExtracurricularPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    static constexpr int Activities = 20;

    CONTROL_FAMILY(Button, button, Activities)
    CONTROL_FAMILY(Element, targettick, Activities) // Shows while the student takes part.
    CONTROL(Button, savesubjectprofile)             // Saves the ticks.
    CONTROL(Button, addtolist)                      // Opens the triumphs.
};
