/*
 * Keeps each student's list of dated events: a page of eight with the total, adding, and deleting
 * by place in the list. datesOf gives the one order that listing and deleting share.
 */
#include "Endpoints.h"

namespace school {

namespace {

enum DateColumn { DateId, DateShown };

QList<Row> datesOf(Call &call)
{
    return call.database.rows(
        "SELECT id, shown_date, event FROM important_dates WHERE student_id = ? ORDER BY sort_date, id",
        {call.student().id});
}

Answer listDates(Call &call)
{
    const QList<Row> dates = datesOf(call);
    const QList<Row> shown = page(call, "datenumber", 8, dates, {"", "", ""});
    return Answer::list(columns(shown, DateShown) << QString::number(dates.size()));
}

Answer addDate(Call &call)
{
    const int student = call.student().id;
    // Any day goes with any month, as in the app's form.
    const QString shown = call.matching("dated", "(0[1-9]|[12][0-9]|3[01])/(0[1-9]|1[0-2])/[0-9]{2}");
    // Turns 05/11/26 into 26/11/05, which sorts by time as plain text, as datesOf needs. The app
    // sends the same value as dated2, and the two must agree.
    const QString yearFirst = shown.right(2) + shown.mid(2, 4) + shown.left(2);
    require(call.text("dated2") == yearFirst);
    call.database.run(
        "INSERT INTO important_dates (student_id, event, shown_date, sort_date) VALUES (?, ?, ?, ?)",
        {student, call.matching("dateevent", "[A-Z ]+"), shown, yearFirst});
    // Comes after the insert, when the new row is already in the table.
    call.requireRoom("important_dates", "student_id", student);
    return Answer::accepted();
}

Answer deleteDate(Call &call)
{
    const Row date = entry(call, "datenumber", datesOf(call));
    call.database.run("DELETE FROM important_dates WHERE id = ?", {date[DateId]});
    return Answer::accepted();
}

} // namespace

void addImportantDatesEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/dategetc.php", listDates},
        {"/datenew.php", addDate},
        {"/datedelete.php", deleteDate},
    });
}

} // namespace school
