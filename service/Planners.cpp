/*
 * Stores two planners for each student: a revision schedule of coloured slots for four weeks, and
 * a timetable of lessons with its settings. Saving replaces the stored grid with the whole one
 * that the app sends, and loading fills the gaps, so the app gets lists of a fixed length. Both
 * loads end with the palette of subject titles.
 */
#include "Endpoints.h"

namespace school {

namespace {

constexpr int PaletteTitles = 15;
// Also the colour of slots with no row: saveSchedule leaves plain ones out and loadSchedule puts
// them back.
constexpr int PlainColour = 1;

constexpr int ScheduleWeeks = 4;
constexpr int ScheduleSlots = 448;
constexpr int LastScheduleColour = 15;

constexpr int Lessons = 84;
constexpr int LastLessonColour = 16;

/// The titles of the student's first subjects, then how many subjects there are.
QStringList palette(Call &call)
{
    QStringList titles = columns(call.database.rows(
        "SELECT name FROM subject_list WHERE student_id = ? AND yeargroup = ? ORDER BY position",
        {call.student().id, call.number("yeargroup")}));
    // Counted before the resize, which cuts or pads the list to 15: 17 subjects give 15 titles and
    // "17", three give three titles, 12 empty ones and "3".
    const QString count = QString::number(titles.size());
    titles.resize(PaletteTitles);
    return titles << count;
}

/// A list of `size` from rows that begin with their place in it, with `blank` wherever there is no row.
QList<Row> spread(const QList<Row> &rows, int size, const Row &blank)
{
    // Places count from 1, must lie within the size and are dropped from the row: {"3", "7"} puts
    // {"7"} at index 2.
    QList<Row> list(size, blank);
    for (const Row &row : rows)
        list[row.first().toInt() - 1] = row.mid(1);
    return list;
}

Answer loadSchedule(Call &call)
{
    const QList<Row> painted =
        call.database.rows("SELECT slot, colour FROM schedule_cells WHERE student_id = ? AND week = ?",
                           {call.student().id, call.number("weekclip", 1, ScheduleWeeks)});
    return Answer::list(columns(spread(painted, ScheduleSlots, {QString::number(PlainColour)}))
                        << palette(call));
}

Answer saveSchedule(Call &call)
{
    const int student = call.student().id;
    const int week = call.number("weekclip", 1, ScheduleWeeks);
    // Clears this week alone. Slots turned back to plain get no insert, so their old rows have to
    // go here.
    call.database.run("DELETE FROM schedule_cells WHERE student_id = ? AND week = ?", {student, week});
    for (int slot = 1; slot <= ScheduleSlots; ++slot) {
        const int colour = call.number("picvalue" + QString::number(slot), PlainColour, LastScheduleColour);
        if (colour != PlainColour)
            call.database.run("INSERT INTO schedule_cells VALUES (?, ?, ?, ?)",
                              {student, week, slot, colour});
    }
    return Answer::accepted();
}

/// The number of weeks, the number of periods and whether the weekend shows.
Row timetableSettings(Call &call)
{
    return call.database
        .row("SELECT weeks, periods, weekend FROM timetables WHERE student_id = ?", {call.student().id})
        .value_or(Row{"1", "5", "0"});
}

Answer loadTimetable(Call &call)
{
    const QList<Row> lessons =
        spread(call.database.rows("SELECT number, subject, room, colour FROM lessons WHERE student_id = ?",
                                  {call.student().id}),
               Lessons, {"", "", QString::number(PlainColour)});
    // spread has dropped the number, so column 0 is the subject, 1 the room and 2 the colour. Each
    // goes out as a run of 84.
    return Answer::list(timetableSettings(call) << columns(lessons, 0, 1) << columns(lessons, 1, 1)
                                                << columns(lessons, 2, 1) << palette(call));
}

/// "week1p1mon" to "week2p6sun"
QStringList lessonFields()
{
    // The order is week, day, period, and a field's place is the number its lesson is stored
    // under, so week1p1tues is 7 and week2p1mon is 43. Two weeks of seven days and six periods
    // make 84, which must equal Lessons.
    QStringList fields;
    for (const char *week : {"1", "2"}) {
        for (const char *day : {"mon", "tues", "wed", "thurs", "fri", "sat", "sun"}) {
            for (const char *period : {"1", "2", "3", "4", "5", "6"})
                fields.append(QString("week%1p%2%3").arg(week, period, day));
        }
    }
    return fields;
}

Answer saveTimetable(Call &call)
{
    const int student = call.student().id;
    // The student can leave a setting empty, and refusing that would lose the lessons that come with it.
    const auto setting = [&call](const QString &field, int least, int most, const QString &stored) {
        return call.text(field).isEmpty() ? stored.toInt() : call.number(field, least, most);
    };
    // Read before the row is replaced below; without a row yet, the defaults serve.
    const Row stored = timetableSettings(call);
    call.database.run("DELETE FROM lessons WHERE student_id = ?", {student});
    call.database.run("INSERT OR REPLACE INTO timetables VALUES (?, ?, ?, ?)",
                      {student, setting("weeks", 1, 2, stored[0]), setting("lessons", 3, 6, stored[1]),
                       call.number("weekend", 0, 1)});

    int number = 0;
    for (const QString &field : lessonFields()) {
        const int colour = call.number("colour" + QString::number(++number), PlainColour, LastLessonColour);
        call.database.run("INSERT INTO lessons VALUES (?, ?, ?, ?, ?)",
                          {student, number, call.text(field), call.text(field + "room"), colour});
    }
    return Answer::accepted();
}

} // namespace

void addPlannersEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/revisionscheduleb.php", loadSchedule},
        {"/revisionschedulesaveb.php", saveSchedule},
        {"/timetablegetb.php", loadTimetable},
        {"/timetablesave.php", saveTimetable},
    });
}

} // namespace school
