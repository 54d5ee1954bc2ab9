/*
 * Serves one subject's grades over all its year groups and stores one year's worth at a time.
 * Loading and saving both go through the Grades functions, which handle the locks.
 */
#include "Endpoints.h"
#include "Grades.h"

namespace school {

namespace {

constexpr int FirstYear = 7;
constexpr int LastYear = 13;

/// A year's grades end with a spare position, and its lock flags begin with that of the KS2 average.
Answer loadRecord(Call &call)
{
    const int subject = call.subjectId();
    const Grade ks2Average = ks2AverageOf(call.database, call.student().id);
    QStringList grades;
    QStringList locks;
    for (int yeargroup = FirstYear; yeargroup <= LastYear; ++yeargroup) {
        // The KS2 average's flag is repeated in front of each year, so each year adds eight texts
        // and eight flags: 56 of each, with the KS2 text between the two runs.
        locks << ks2Average.lockFlag();
        for (const Grade &grade : gradesOf(call.database, subject, yeargroup)) {
            grades << grade.text;
            locks << grade.lockFlag();
        }
        grades << QString();
    }
    return Answer::list(grades << ks2Average.text << locks);
}

Answer saveRecord(Call &call)
{
    saveGrades(call, call.subjectId(), call.number("yeargroup", 1),
               {"aut1", "aut2", "spr1", "spr2", "sum1", "sum2", "target1"});
    saveKs2Average(call, call.student().id, "target2");
    return Answer::accepted();
}

} // namespace

void addGradeRecordEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/retrieverecordg.php", loadRecord},
        {"/saverecord4.php", saveRecord},
    });
}

} // namespace school
