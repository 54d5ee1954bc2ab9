/*
 * Reads grades together with their locks and writes back the submitted ones. Both save functions
 * load what is stored first and let replacement decide field by field, so locked and unchanged
 * grades cause no write.
 */
#include "Grades.h"

namespace school {

namespace {

/// The grade in a field, if it is to take the place of the stored one.
std::optional<QString> replacement(const Call &call, const QString &field, const Grade &stored)
{
    // Tested before the pattern, so an unchanged or locked grade that the pattern would not match
    // does not get in the way of the rest.
    if (call.text(field) == stored.text || stored.locked)
        return std::nullopt;
    return call.matching(field, "[0-9A-GU.*+MIRPS]*");
}

} // namespace

QList<Grade> gradesOf(Database &database, int subjectId, int yeargroup)
{
    // Boxes without a row stay empty and unlocked. Boxes count from 1 in the table and from 0 in
    // the list, so box 7 is at index 6.
    QList<Grade> grades(BoxesInAYear);
    for (const Row &row : database.rows("SELECT box, grade, locked FROM grades "
                                        "WHERE subject_id = ? AND yeargroup = ?",
                                        {subjectId, yeargroup})) {
        grades[row[0].toInt() - 1] = {row[1], row[2] == "1"};
    }
    return grades;
}

Grade ks2AverageOf(Database &database, int studentId)
{
    const Row row =
        required(database.row("SELECT ks2_average, ks2_locked FROM students WHERE id = ?", {studentId}));
    return {row[0], row[1] == "1"};
}

void saveGrades(Call &call, int subjectId, int yeargroup, const QStringList &fields)
{
    const QList<Grade> stored = gradesOf(call.database, subjectId, yeargroup);
    for (int box = 1; box <= BoxesInAYear; ++box) {
        if (const auto grade = replacement(call, fields[box - 1], stored[box - 1])) {
            call.database.run("REPLACE INTO grades (subject_id, yeargroup, box, grade) "
                              "VALUES (?, ?, ?, ?)",
                              {subjectId, yeargroup, box, *grade});
        }
    }
}

void saveKs2Average(Call &call, int studentId, const QString &field)
{
    if (const auto grade = replacement(call, field, ks2AverageOf(call.database, studentId)))
        call.database.run("UPDATE students SET ks2_average = ? WHERE id = ?", {*grade, studentId});
}

} // namespace school
