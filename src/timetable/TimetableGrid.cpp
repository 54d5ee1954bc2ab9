/*
 * Places and fills the cells of one week. The layout functions decide which rows and columns show,
 * where they stand and how large a cell is, while display() changes only what the cells contain.
 * The two can therefore run independently, and hidden cells stay filled.
 */
#include "TimetableGrid.h"

#include "schedule/PaletteCode.h"

namespace {

constexpr int ShownSubjectLength = 4;

/// The extent of each row or column on show, and where each stands.
struct Layout
{
    qreal extent;
    QList<qreal> places;
};

// The keys must cover every count that TimetableSettings::periods() can return, 3 to 6.
const QMap<int, Layout> RowsByPeriods{
    {3, {82, {252.8, 347.9, 439.55}}},
    {4, {68, {235.2, 312.72, 391.24, 468.75}}},
    {5, {57, {222.08, 286.45, 351.83, 416.2, 480.58}}},
    {6, {52, {215.4, 273.1, 331.8, 389.5, 447.2, 505.7}}},
};
const Layout FiveDays{82, {16.3, 113.1, 209.9, 306.7, 403.5}};
const Layout SevenDays{59, {16.3, 80.83, 145.35, 209.9, 274.4, 338.97, 403.5}};

/// Shows as many of the members as the layout has places for.
void arrange(auto &family, const Layout &layout, void (Element::*moveTo)(qreal))
{
    // With four periods, rows 1 to 4 take the four places, and rows 5 and 6 are hidden where they
    // stand.
    for (int number = 1; number <= family.size(); ++number) {
        Element &member = family[number];
        member.setVisible(number <= layout.places.size());
        if (member.isVisible())
            (member.*moveTo)(layout.places[number - 1]);
    }
}

} // namespace

void DayCell::display(const LessonCell &lesson)
{
    // Only the display is cut, so "MATHS" shows as "MATH" and the lesson keeps the whole word.
    subjectname.setText(lesson.subject.left(ShownSubjectLength));
    room.setText(lesson.room);
    // A colour that is no code resets the look, so the last lesson's colour does not linger.
    backgroundcolour.clip.setLook(paletteCodeIn(lesson.colour).value_or(PlainCode));
}

PeriodRow::PeriodRow(QObject *parent, const QString &name)
    : Panel(parent, name, Place::Right)
{}

TimetableGrid::TimetableGrid(QObject *parent, const QString &name)
    : Element(parent, name)
{
    // Starts with everything on show, which gives the cells a size before any settings arrive.
    layOutRows(Timetable::Periods);
    layOutColumns(true);
}

void TimetableGrid::layOut(const TimetableSettings &settings)
{
    if (const auto periods = settings.periods())
        layOutRows(*periods);
    if (const auto weekend = settings.showsWeekend())
        layOutColumns(*weekend);
}

void TimetableGrid::display(const Timetable &lessons, int week)
{
    for (int number = 1; number <= Timetable::Periods; ++number) {
        // Covers hidden cells too, so layOut() can reveal them without another display().
        for (int day = 1; day <= Timetable::Days; ++day)
            period[number].days[day].display(lessons[{week, day, number}]);
    }
}

Handler TimetableGrid::snapshot()
{
    // The size is captured now and put back later through the setter, which carries the change
    // signal.
    return [this, restoreElement = Element::snapshot(), size = m_cellSize] {
        restoreElement();
        setCellSize(size);
    };
}

void TimetableGrid::layOutRows(int periods)
{
    const Layout layout = RowsByPeriods[periods];
    arrange(period, layout, &Element::setY);
    // Changes the height only. The width belongs to layOutColumns().
    setCellSize({m_cellSize.width(), layout.extent});
}

void TimetableGrid::layOutColumns(bool weekend)
{
    const Layout &layout = weekend ? SevenDays : FiveDays;
    // Each row owns its own day cells, so the columns are placed once per row.
    for (PeriodRow &row : period)
        arrange(row.days, layout, &Element::setX);
    setCellSize({layout.extent, m_cellSize.height()});
}
