/*
 * Keeps a student's homework list and, apart from it, a sheet of homework grades for each subject
 * and year group. Listing, ticking and deleting all start from homeworkOf, since the app names an
 * entry by its place in that list and not by its id.
 */
#include "Endpoints.h"

#include <QDate>

namespace school {

namespace {

constexpr int RecordCells = 48;

enum HomeworkColumn { HomeworkId, HomeworkSubject };

QList<Row> homeworkOf(Call &call)
{
    // The id breaks ties between equal due dates, so that places stay the same from one call to
    // the next.
    return call.database.rows("SELECT id, subject, due_day, due_month, task, done FROM homework "
                              "WHERE student_id = ? ORDER BY due_on, id",
                              {call.student().id});
}

Answer listHomework(Call &call)
{
    const QList<Row> homework = homeworkOf(call);
    const QList<Row> shown = page(call, "homeworknumber", 5, homework, {"", "", "", "", "", "0"});
    return Answer::list(columns(shown, HomeworkSubject) << QString::number(homework.size()));
}

/// Homework comes without a year: it is due on whichever such day is nearest to today.
QDate nearestDay(int day, int month, QDate today)
{
    // Counting on from the first of the month carries a day the month lacks into the next, so 31
    // April becomes 1 May. On 20 December, 5 January of the same year is about 350 days back, more
    // than 182, so it moves to next year.
    const QDate date = QDate(today.year(), month, 1).addDays(day - 1);
    if (today.daysTo(date) > 182)
        return date.addYears(-1);
    return date.daysTo(today) > 182 ? date.addYears(1) : date;
}

Answer addHomework(Call &call)
{
    const QDate due =
        nearestDay(call.number("dueday", 1, 31), call.number("duemonth", 1, 12), QDate::currentDate());
    // The day and month are stored as the two digits sent, for listing, while due_on holds the ISO
    // date, which sorts by time as text.
    call.database.run("INSERT INTO homework (student_id, subject, task, due_day, due_month, due_on) "
                      "VALUES (?, ?, ?, ?, ?, ?)",
                      {call.student().id, call.nonEmpty("subject"), call.text("task"),
                       call.matching("dueday", "[0-9]{2}"), call.matching("duemonth", "[0-9]{2}"),
                       due.toString(Qt::ISODate)});
    call.requireRoom("homework", "student_id", call.student().id);
    return Answer::accepted();
}

Answer tickHomework(Call &call)
{
    const Row homework = entry(call, "homeworktick", homeworkOf(call));
    // A second tick takes the first one back.
    call.database.run("UPDATE homework SET done = NOT done WHERE id = ?", {homework[HomeworkId]});
    return Answer::accepted();
}

Answer deleteHomework(Call &call)
{
    const Row homework = entry(call, "homeworknumber", homeworkOf(call));
    call.database.run("DELETE FROM homework WHERE id = ?", {homework[HomeworkId]});
    return Answer::accepted();
}

Answer readRecord(Call &call)
{
    QStringList grades(RecordCells);
    for (const Row &cell :
         call.database.rows("SELECT cell, grade FROM homework_grades WHERE subject_id = ? AND yeargroup = ?",
                            {call.subjectId(), call.number("yeargroup", 7, 13)})) {
        grades[cell[0].toInt() - 1] = cell[1];
    }
    return Answer::list(grades);
}

Answer saveRecord(Call &call)
{
    const int subject = call.subjectId();
    const int yeargroup = call.number("yeargroup", 7, 13);
    // All cells are written, empty ones too, so clearing a grade in the app overwrites the stored
    // one.
    for (int cell = 1; cell <= RecordCells; ++cell) {
        call.database.run(
            "INSERT OR REPLACE INTO homework_grades (subject_id, yeargroup, cell, grade) VALUES (?, ?, ?, ?)",
            {subject, yeargroup, cell, call.matching("currentgrade" + QString::number(cell), "[0-9A-G.*]*")});
    }
    return Answer::accepted();
}

} // namespace

void addHomeworkEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/homeworknamed.php", listHomework},
        {"/homeworknew.php", addHomework},
        {"/homeworktick.php", tickHomework},
        {"/homeworkdelete.php", deleteHomework},
        {"/retrievehomeworkrecord.php", readRecord},
        {"/savehomeworkrecord.php", saveRecord},
    });
}

} // namespace school
