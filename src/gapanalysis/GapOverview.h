#pragma once

#include "GapReport.h"
#include "toolkit/Button.h"
#include "toolkit/Clip.h"
#include "toolkit/TextField.h"

/// One question's place on the overview.
class GapSlot : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    void fill(const GapQuestion &question);
    void readBack(GapQuestion &question) const;

    CONTROL(TextField, datavalue, "0-9") // The score.
    CONTROL(Label, mark)
    CONTROL(Clip, dataskill)  // Its look is a MarkBand.
    CONTROL(Label, objective) // The question's label, not its objective.
    CONTROL(Button, obj)
    CONTROL(Button, ff) // Does what obj does, and shows that there are activities to find.
};

/// A report's questions and totals, on two pages. What is typed stays in the slots until it is read back.
class GapOverview : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    static constexpr int Slots = 32;

    /// The number of the question that a slot shows.
    int questionIn(int slot) const { return (m_page - 1) * Slots + slot; }
    /// Shows page 1 or 2, with the arrow that leads to the other.
    void OverviewPageFill(const GapReport &report, int page);
    /// Takes the scores of the page on show into the report.
    void readBack(GapReport &report) const;

    CONTROL_FAMILY(GapSlot, data, Slots)
    CONTROL(Label, title)
    CONTROL(Element, emptyNotice)
    CONTROL(Button, savesubjectprofile) // Saves the scores.
    CONTROL(Button, viewreport)
    CONTROL(Button, gapback)
    CONTROL(Button, forward)

private:
    int m_page = 1;
};
