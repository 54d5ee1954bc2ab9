#include "Endpoints.h"
#include "Secrets.h"

namespace school {

namespace {

constexpr int PageRows = 5;

/// The profile takes any digits as a year group, and none for one that is not set.
int yeargroupIn(const Call &call, const QString &field)
{
    return call.matching(field, "[0-9]{0,6}").toInt();
}

QString classIn(const Call &call)
{
    return call.matching("classname", "[0-9A-Z]{0,64}");
}

QString subjectNameIn(const Call &call, const QString &field)
{
    QString name = call.code(field);
    require(name != "TUTOR");
    return name;
}

/// The id of the subject, named in `field`, that is on the student's list for the selected year.
int listedSubject(Call &call, const QString &field)
{
    const int id = call.database.number(
        "SELECT subject_id FROM subject_list WHERE student_id = ? AND yeargroup = ? AND name = ?",
        {call.student().id, yeargroupIn(call, "yearselected"), call.text(field)});
    require(id != 0);
    return id;
}

Answer listSubjects(Call &call)
{
    const Student student = call.student();
    QList<Row> entries = call.database.rows(
        "SELECT name, class FROM subject_list WHERE student_id = ? AND yeargroup = ? ORDER BY position",
        {student.id, yeargroupIn(call, "yeargroup")});
    const QString subjectCount = QString::number(entries.size());
    entries.prepend({"TUTOR", student.tutorClass});

    QList<Row> shown;
    for (int row = 1; row <= PageRows; ++row)
        shown.append(entries.value(call.number("subjectnumber" + QString::number(row)), {"", ""}));
    return Answer::list(columns(shown, 0, 1) << columns(shown, 1, 1) << subjectCount);
}

Answer addSubject(Call &call)
{
    const int student = call.student().id;
    const QString name = subjectNameIn(call, "addsubject");
    call.database.run("INSERT OR IGNORE INTO subjects (student_id, name) VALUES (?, ?)", {student, name});
    require(call.database.run("INSERT OR IGNORE INTO enrolments (subject_id, yeargroup, class) "
                              "SELECT id, ?, ? FROM subjects WHERE student_id = ? AND name = ?",
                              {call.number("yearselected", 1), call.code("addclass"), student, name}) == 1);
    call.requireRoom("subjects", "student_id", student);
    return Answer::accepted();
}

/// A new name holds for all years, a new class for one. An empty name keeps the old one.
Answer editSubject(Call &call)
{
    const int subject = listedSubject(call, "oldsubject");
    if (!call.text("subject").isEmpty()) {
        require(call.database.run("UPDATE OR IGNORE subjects SET name = ? WHERE id = ?",
                                  {subjectNameIn(call, "subject"), subject}) == 1);
    }
    call.database.run("UPDATE enrolments SET class = ? WHERE subject_id = ? AND yeargroup = ?",
                      {classIn(call), subject, yeargroupIn(call, "yearselected")});
    return Answer::accepted();
}

Answer editTutorGroup(Call &call)
{
    call.database.run("UPDATE students SET tutor_class = ? WHERE id = ?", {classIn(call), call.student().id});
    return Answer::accepted();
}

/// Takes the subject, and the grades that the student entered, out of one year. The subject itself goes, with
/// all that hangs on it, only if neither another year nor a teacher has anything in it.
Answer deleteSubject(Call &call)
{
    const int subject = listedSubject(call, "subject");
    const int yeargroup = yeargroupIn(call, "yearselected");
    call.database.run("DELETE FROM enrolments WHERE subject_id = ? AND yeargroup = ?", {subject, yeargroup});
    call.database.run(
        "DELETE FROM grades WHERE subject_id = ? AND NOT locked AND (yeargroup = ? OR grade = '')",
        {subject, yeargroup});
    call.database.run("DELETE FROM subjects WHERE id = ? AND id NOT IN ("
                      "SELECT subject_id FROM enrolments UNION SELECT subject_id FROM grades UNION "
                      "SELECT subject_id FROM targets WHERE set_by UNION SELECT subject_id FROM gap_reports)",
                      {subject});
    return Answer::accepted();
}

/// A new password is hashed on another thread, and ends the student's other sign-ins.
Answer saveProfile(Call &call)
{
    const int student = call.student().id;
    const auto profile = [](Call &call) {
        return QVariantList{call.code("updatecentreid"), call.code("userid"),
                            yeargroupIn(call, "updateyear")};
    };
    profile(call);
    const QString password = call.code("updatepassword");
    const QString stored =
        required(call.database.row("SELECT password_hash FROM students WHERE id = ?", {student}))[0];

    const auto changedHash = std::make_shared<QString>();
    return Answer::after(
        [changedHash, password, stored] {
            if (!passwordMatches(password, stored))
                *changedHash = hashPassword(password);
        },
        [changedHash, profile](Call &call) {
            const int student = call.student().id;
            require(call.database.run("UPDATE OR IGNORE students SET centre = ?, name = ?, yeargroup = ? "
                                      "WHERE id = ?",
                                      profile(call) << student) == 1);
            if (!changedHash->isEmpty()) {
                call.database.run(
                    "UPDATE students SET password_hash = ?, fresh_password_hash = '' WHERE id = ?",
                    {*changedHash, student});
                call.endOtherSignIns(student);
            }
            return Answer::accepted();
        });
}

} // namespace

void addSubjectListEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/subjectnamespeedy.php", listSubjects},
        {"/addsubject.php", addSubject},
        {"/editsubjectsave.php", editSubject},
        {"/edittutorsave.php", editTutorGroup},
        {"/delsubject.php", deleteSubject},
        // Here "userid" is the user name that the student takes.
        {"/checkprofile4.php", {saveProfile, {Naming::Number, "idvalue"}}},
    });
}

} // namespace school
