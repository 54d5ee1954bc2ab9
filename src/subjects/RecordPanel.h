#pragma once

#include "GradePanels.h"
#include "app/GradeBoxes.h"

/// One year of the grade record, over the buttons to the subject's other screens.
class RecordPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    /// In the order of GradeCache::Box.
    std::array<TextField *, GradeCache::Boxes> boxes()
    {
        return {&aut1, &aut2, &spr1, &spr2, &sum1, &sum2, &target1, &target2};
    }
    /// The padlocks begin with the KS2 box's.
    Clip &padlockOf(int box) { return padlock[(box + 1) % GradeCache::Boxes + 1]; }

    CONTROL(Label, recordfocus)
    CONTROL_FAMILY(YearTab, yearselected, GradeCache::Years)

    CONTROL(TextField, aut1, GradeCharacters)
    CONTROL(TextField, aut2, GradeCharacters)
    CONTROL(TextField, spr1, GradeCharacters)
    CONTROL(TextField, spr2, GradeCharacters)
    CONTROL(TextField, sum1, GradeCharacters)
    CONTROL(TextField, sum2, GradeCharacters)
    CONTROL(TextField, target1, TargetGradeCharacters)
    CONTROL(TextField, target2, TargetGradeCharacters) // The KS2 average.
    CONTROL_FAMILY(Clip, padlock, GradeCache::Boxes)
    CONTROL(Button, websites) // Opens the grade descriptions.
    CONTROL(ButtonPanel, savesubjectprofile, "saveprofile")

    CONTROL(Button, targets)
    CONTROL(Button, graph)
    CONTROL(Button, revision)
    CONTROL(Button, afl) // The classroom tools.
    CONTROL(Button, homework)
    CONTROL(Button, importancedates)
};
