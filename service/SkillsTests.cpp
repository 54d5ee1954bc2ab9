/*
 * Lists the skills tests of a student's class, shows the skills of one test with the student's
 * marks, and saves those marks. Showing and saving both start with attemptOf(), which ties the
 * test to the student's class before a skill is read or written. Completion isn't stored:
 * listTests() works it out from skill_marks each time, so a saved mark shows in the next list.
 */
#include "Classes.h"
#include "Endpoints.h"

namespace school {

namespace {

constexpr int SkillsInATest = 8;

// The values index the columns of the SELECT in listTests(), so the two must keep the same order.
enum TestColumn { TestTitle, TestId, TestCompleted };

struct Attempt
{
    int student;
    int test;
};

/// The test must be set for the student's class.
Attempt attemptOf(Call &call)
{
    const Student student = call.student();
    const int test = call.number("testnumber");
    required(call.database.row("SELECT 1 FROM skills_tests WHERE id = ? AND class_id = ?",
                               {test, required(findClassId(call, student))}));
    return {student.id, test};
}

/// A test is completed once every skill of it has a mark.
Answer listTests(Call &call)
{
    // With five skills and four marks above 0 the comparison gives 0; the fifth mark turns it to
    // 1. A mark of 0 counts as none.
    const QList<Row> tests = call.database.rows(
        "SELECT title, id, (SELECT count(*) FROM skills WHERE test_id = id) = "
        "(SELECT count(*) FROM skill_marks WHERE test_id = id AND student_id = ? AND mark > 0) "
        "FROM skills_tests WHERE class_id = ? ORDER BY id",
        {call.student().id, classIdOf(call)});
    const QList<Row> shown = page(call, "websitenumber", 8, tests, {"", "", "0"});
    return Answer::list(columns(shown, TestTitle, 2)
                        << columns(shown, TestCompleted) << QString::number(tests.size()));
}

Answer showTest(Call &call)
{
    const auto [student, test] = attemptOf(call);
    QList<Row> skills = call.database.rows(
        "SELECT text, ifnull(mark, 0) FROM skills LEFT JOIN (SELECT * FROM skill_marks WHERE student_id = ?) "
        "USING (test_id, number) WHERE test_id = ? ORDER BY number",
        {student, test});
    // Pads a short test with blank skills marked 0, so three skills still fill eight rows.
    skills.resize(SkillsInATest, {"", "0"});
    return Answer::list(columns(skills));
}

Answer saveMarks(Call &call)
{
    const auto [student, test] = attemptOf(call);
    for (int number = 1; number <= SkillsInATest; ++number) {
        // Selecting from skills means that a number without a skill in this test stores nothing.
        call.database.run("REPLACE INTO skill_marks SELECT ?, test_id, number, ? FROM skills WHERE test_id = "
                          "? AND number = ?",
                          {student, call.number(QString("testresult%1").arg(number), 0, 3), test, number});
    }
    return Answer::accepted();
}

} // namespace

void addSkillsTestsEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/skillstestgets2.php", listTests},
        // Here "userid" holds the student's name, not their number.
        {"/skillstesttake2.php", {showTest, {Naming::UserName}}},
        {"/skillstestsave.php", {saveMarks, {Naming::UserName}}},
    });
}

} // namespace school
