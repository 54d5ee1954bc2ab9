/*
 * Turns a student and the field "subject" into a class id, first inserting the class of that
 * membership where needed.
 */
#include "Classes.h"

namespace school {

std::optional<int> findClassId(Call &call, const Student &student)
{
    const QVariantList member{student.id, call.text("subject")};
    // Without such a membership the SELECT is empty, so a request cannot create a class.
    call.database.run("INSERT OR IGNORE INTO classes (centre, yeargroup, subject, class) "
                      "SELECT centre, yeargroup, subject, class FROM class_members "
                      "WHERE student_id = ? AND subject = ?",
                      member);
    const int id =
        call.database.number("SELECT class_id FROM class_lists WHERE student_id = ? AND subject = ?", member);
    return id == 0 ? std::nullopt : std::optional(id);
}

int classIdOf(Call &call)
{
    return required(findClassId(call, call.student()));
}

} // namespace school
