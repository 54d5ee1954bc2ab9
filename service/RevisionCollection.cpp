/*
 * Looks up a student's class and reads collections of entries through one joined query, in which
 * only the condition and its values vary.
 */
#include "RevisionCollection.h"

namespace school {

QString classOf(Call &call)
{
    return required(call.database.row("SELECT class FROM enrolments WHERE subject_id = ? AND yeargroup = ?",
                                      {call.subjectId(), call.number("yeargroup")}))
        .first();
}

QList<Row> collectionOf(Call &call, Collection collection, const QString &table, const QString &columns)
{
    // Columns, table and condition become part of the SQL text, so they must come from code;
    // request values are bound.
    const auto where = [&](const QString &condition, const QVariantList &values) {
        return call.database.rows(
            QString("SELECT %1 FROM %2 AS entry JOIN subjects ON subjects.id = subject_id "
                    "JOIN students ON students.id = student_id WHERE %3 ORDER BY entry.id")
                .arg(columns, table, condition),
            values);
    };
    // Returns before classOf, so a student's own entries need no enrolment for the year group.
    if (collection == Collection::Own)
        return where("subject_id = ?", {call.subjectId()});

    const QString className = classOf(call);
    const QString shared = "ready AND NOT blocked AND subjects.name = ? AND entry.yeargroup = ?";
    const QVariantList course{call.text("subject"), call.number("yeargroup")};
    if (collection == Collection::Global)
        return where(shared, course);
    // Values follow the question marks: name, year group, centre, class.
    return where(shared + " AND centre = ? AND class = ?",
                 course + QVariantList{call.student().centre, className});
}

} // namespace school
