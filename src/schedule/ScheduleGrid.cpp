/*
 * Keeps each cell twice, as the text to be saved and as the palette code to be shown. Setting the
 * values and painting change both together, and signal how much has to be redrawn.
 */
#include "ScheduleGrid.h"

#include <algorithm>

ScheduleGrid::ScheduleGrid(QObject *parent, const QString &name)
    : Panel(parent, name, Place::Parked)
{
    setValues({});
}

void ScheduleGrid::setValues(QStringList values)
{
    picvalue = std::move(values);
    // Fixes the length at 448, since a longer list would be written past the end of m_looks.
    picvalue.resize(Slots);
    std::transform(picvalue.cbegin(), picvalue.cend(), m_looks.begin(),
                   [](const QString &value) { return paletteCodeIn(value).value_or(PlainCode); });
    emit allCellsChanged();
}

PaletteCode ScheduleGrid::paintedCode(PaletteCode brush)
{
    // A stored week has no room for the last code.
    return brush == LastCode ? PlainCode : brush;
}

void ScheduleGrid::paint(int slot, PaletteCode brush)
{
    const PaletteCode code = paintedCode(brush);
    picvalue[slot - 1] = QString::number(code);
    if (std::exchange(m_looks.at(slot - 1), code) != code)
        emit cellChanged(slot);
}

QString ScheduleGrid::cellName(const QString &stem, int slot)
{
    // Slot 65 gives column 1 and row 0, hence the number 1 and the letter b.
    const auto [column, row] = std::div(slot - 1, Rows);
    const QString name = stem + QString::number(row + 1);
    return column == 0 ? name : name + QChar(u'a' + column);
}
