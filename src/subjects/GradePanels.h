#pragma once

#include "GradeCache.h"
#include "toolkit/ClipButton.h"
#include "toolkit/Label.h"

/// One of the seven year buttons over the grade record and over the graph.
class YearTab : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Element::Element;

    static constexpr int yeargroupOf(int number) { return GradeCache::FirstYear + number - 1; }

    CONTROL(ClipButton, yearselect)
    CONTROL(Label, yearname)

    Clip &graphyearselect = yearselect.clip; // Marked while the year is shown.
};

class GradeDescriptions : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Button, submitwebsite) // Closes the descriptions.
};
