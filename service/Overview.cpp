/*
 * Shows and saves a student's whole year at once, a row per subject in pages of 14. Reading sends
 * the subject names with their grades, and saving finds each subject again by that name. The
 * grades and locks themselves are handled by the Grades functions.
 */
#include "Endpoints.h"
#include "Grades.h"

namespace school {

namespace {

constexpr int RowsOnAPage = 14;

enum SubjectColumn { SubjectId, SubjectName };

Answer readOverview(Call &call)
{
    const int student = call.student().id;
    const int yeargroup = call.number("yeargroup", 0, 13);
    const int first = call.number("datanumber1", 1) - 1;
    const QList<Row> subjects = call.database.rows(
        "SELECT subject_id, name FROM subject_list WHERE student_id = ? AND yeargroup = ? ORDER BY position",
        {student, yeargroup});
    const Grade average = ks2AverageOf(call.database, student);

    QStringList cells;
    QStringList locks;
    for (int index = first; index < first + RowsOnAPage; ++index) {
        // Past the last subject, a row with id 0 and no name fills the page, so the answer keeps
        // its length: 14 rows of nine cells, the count, the average, 98 grade locks and the
        // average's lock.
        const Row subject = subjects.value(index, {"0", ""});
        cells << subject[SubjectName];
        for (const Grade &grade : gradesOf(call.database, subject[SubjectId].toInt(), yeargroup)) {
            cells << grade.text;
            locks << grade.lockFlag();
        }
        cells << average.text;
    }
    return Answer::list(cells << QString::number(subjects.size()) << average.text << locks
                              << average.lockFlag());
}

/// A row is known by its subject's name alone, and one with no name is only there to fill the page.
void saveRow(Call &call, int student, int yeargroup, const QString &row)
{
    const QString name = call.text(row);
    if (name.isEmpty())
        return;

    const int subject = call.database.number(
        "SELECT subject_id FROM subject_list WHERE student_id = ? AND yeargroup = ? AND name = ?",
        {student, yeargroup, name});
    require(subject != 0);
    // For row dataid3, the fourth box is read from dataid3iv.
    saveGrades(call, subject, yeargroup,
               {row + "i", row + "ii", row + "iii", row + "iv", row + "v", row + "vi", row + "vii"});
}

Answer saveOverview(Call &call)
{
    const int student = call.student().id;
    const int yeargroup = call.number("yeargroup", 0, 13);
    for (int number = 1; number <= RowsOnAPage; ++number)
        saveRow(call, student, yeargroup, QString("dataid%1").arg(number));
    // Each row shows the KS2 average, but only the first row's eighth field is stored.
    saveKs2Average(call, student, "dataid1viii");
    return Answer::accepted();
}

} // namespace

void addOverviewEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/dataretrievef.php", readOverview},
        {"/posaveall3.php", saveOverview},
    });
}

} // namespace school
