/*
 * Keeps a student's tutor record, activities and triumphs, and hands out a random fact. The record
 * and the activities are saved whole, each save replacing what was there. Triumphs are added and
 * deleted singly, and a delete goes through the same ordered list that listTriumphs() shows.
 */
#include "Endpoints.h"

namespace school {

namespace {

// Matches the sanction columns named in readRecord() and the placeholders in saveRecord(), so a
// change here needs both statements changed too.
constexpr int Sanctions = 5;
constexpr int Activities = 20;

// A tutor class's own feed sorts ahead of the one with an empty class, which serves as the
// fallback.
Answer readRecord(Call &call)
{
    const Student student = call.student();
    const auto record = call.database.row(
        "SELECT attendance, sanction1, sanction2, sanction3, sanction4, sanction5, ambitions "
        "FROM tutor_records WHERE student_id = ?",
        {student.id});
    // The student's own tutor group's, whichever class the request names.
    const auto feed = call.database.row(
        "SELECT text FROM house_feeds WHERE centre = ? AND class IN (?, '') ORDER BY class DESC",
        {student.centre, student.tutorClass});
    // A student without a record gets seven empty values: attendance, five sanctions and
    // ambitions. The feed adds an eighth, empty if there is none, so the reply keeps its length.
    return Answer::list(record.value_or(Row(Sanctions + 2)) + feed.value_or(Row(1)));
}

Answer saveRecord(Call &call)
{
    QVariantList record{call.student().id, call.matching("attendance", "[0-9.]*")};
    for (int number = 1; number <= Sanctions; ++number)
        record.append(call.matching(QString("sanction%1").arg(number), "[0-9]*"));
    record.append(call.text("ambitions"));
    // The values go in by position: the student, attendance, five sanctions and ambitions make the
    // eight placeholders. Their order must follow the table's columns.
    call.database.run("REPLACE INTO tutor_records VALUES (?, ?, ?, ?, ?, ?, ?, ?)", record);
    return Answer::accepted();
}

Answer tellFact(Call &call)
{
    call.student();
    return Answer::status(required(call.database.row("SELECT text FROM facts ORDER BY random() LIMIT 1"))[0]);
}

Answer readActivities(Call &call)
{
    // Activities are numbered from 1 but the flags from 0, so activity 20 sets flags[19].
    // saveActivities() stores only 1 to 20, which keeps the index in range.
    QStringList flags(Activities, "0");
    for (const Row &ticked :
         call.database.rows("SELECT activity FROM activities WHERE student_id = ?", {call.student().id}))
        flags[ticked[0].toInt() - 1] = "1";
    return Answer::list(flags);
}

Answer saveActivities(Call &call)
{
    const int student = call.student().id;
    // Clearing first is what unticks an activity, since the loop below only inserts the ticked
    // ones.
    call.database.run("DELETE FROM activities WHERE student_id = ?", {student});
    for (int number = 1; number <= Activities; ++number) {
        // An empty value passes the pattern and counts as not ticked.
        if (call.matching(QString("extracurricularnumber%1").arg(number), "[01]?") == "1")
            call.database.run("INSERT INTO activities VALUES (?, ?)", {student, number});
    }
    return Answer::accepted();
}

enum TriumphColumn { TriumphId, TriumphDate };

// The id breaks ties between triumphs of the same date, so a position means the same triumph in
// the list and in a delete.
QList<Row> triumphsOf(Call &call)
{
    return call.database.rows("SELECT id, strftime('%d/%m/%Y', added_on), text FROM triumphs "
                              "WHERE student_id = ? ORDER BY added_on DESC, id DESC",
                              {call.student().id});
}

Answer listTriumphs(Call &call)
{
    const QList<Row> triumphs = triumphsOf(call);
    // Row(3) fills an empty place with as many blank values as triumphsOf() selects.
    return Answer::list(columns(page(call, "targetnumber", 5, triumphs, Row(3)), TriumphDate)
                        << QString::number(triumphs.size()));
}

Answer addTriumph(Call &call)
{
    call.database.run("INSERT INTO triumphs (student_id, text) VALUES (?, ?)",
                      {call.student().id, call.nonEmpty("targetnumber")});
    call.requireRoom("triumphs", "student_id", call.student().id);
    return Answer::accepted();
}

Answer deleteTriumph(Call &call)
{
    call.database.run("DELETE FROM triumphs WHERE id = ?",
                      {entry(call, "delnumber", triumphsOf(call))[TriumphId]});
    return Answer::accepted();
}

} // namespace

void addTutorEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/retrievetutorrecordd.php", readRecord},
        {"/updatetutorrecord3.php", saveRecord},
        {"/interestingfact.php", tellFact},
        {"/extracurricularticklist.php", readActivities},
        {"/extracurricularupdate.php", saveActivities},
        {"/triumphauthorc.php", listTriumphs},
        {"/triumphadd.php", addTriumph},
        {"/triumphdelete.php", deleteTriumph},
    });
}

} // namespace school
