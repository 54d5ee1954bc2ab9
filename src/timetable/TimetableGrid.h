#pragma once

#include "Timetable.h"
#include "toolkit/ClipButton.h"
#include "toolkit/Label.h"

#include <QSizeF>

class DayCell : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Element::Element;

    void display(const LessonCell &lesson);

    CONTROL(Label, subjectname)
    CONTROL(Label, room)
    CONTROL(ClipButton, backgroundcolour) // Its look is a PaletteCode.
};

class PeriodRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    PeriodRow(QObject *parent, const QString &name);

    CONTROL_FAMILY(DayCell, days, Timetable::Days, cellName)

private:
    static QString cellName(const QString &, int day) { return "period" + Timetable::shortDayName(day); }
};

/// One week of the timetable: a row for each period, with a cell in it for each day.
class TimetableGrid : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QSizeF cellSize MEMBER m_cellSize NOTIFY cellSizeChanged)

public:
    TimetableGrid(QObject *parent, const QString &name);

    /// A setting that holds none of its values leaves its share of the layout as it is.
    void layOut(const TimetableSettings &settings);
    void display(const Timetable &lessons, int week);

    Handler snapshot() override;

    CONTROL_FAMILY(PeriodRow, period, Timetable::Periods)

signals:
    void cellSizeChanged();

private:
    void layOutRows(int periods);
    void layOutColumns(bool weekend);
    void setCellSize(QSizeF size) { change(m_cellSize, size, &TimetableGrid::cellSizeChanged); }

    QSizeF m_cellSize;
};
