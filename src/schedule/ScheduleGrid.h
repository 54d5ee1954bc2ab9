#pragma once

#include "PaletteCode.h"
#include "toolkit/ClipButton.h"

#include <array>

/// One week of the revision schedule, with its tabs and its save button: a column for each day and a row for
/// each quarter of an hour. The cells' slots count from 1, down each column in turn.
class ScheduleGrid : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int columns MEMBER Columns CONSTANT)
    Q_PROPERTY(int rows MEMBER Rows CONSTANT)

public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 64;
    static constexpr int Slots = Columns * Rows;
    static constexpr int Weeks = 4;

    ScheduleGrid(QObject *parent, const QString &name);

    /// In slot order. A cell that has not been painted still holds the very text that it was given.
    const QStringList &values() const { return picvalue; }
    void setValues(QStringList values);
    void paint(int slot, PaletteCode brush);
    /// What a cell painted with the brush shows.
    static PaletteCode paintedCode(PaletteCode brush);
    PaletteCode lookOf(int slot) const { return m_looks.at(slot - 1); }

    CONTROL_FAMILY(Button, point, Slots, cellName)
    CONTROL_FAMILY(ClipButton, weekclip, Weeks)
    CONTROL(ButtonPanel, saveschedule, "saveprofile")

signals:
    void cellChanged(int slot);
    void allCellsChanged();

private:
    /// "point1" to "point64", then "point1b" and so on to "point64g".
    static QString cellName(const QString &stem, int slot);

    QStringList picvalue;
    std::array<PaletteCode, Slots> m_looks;
};
