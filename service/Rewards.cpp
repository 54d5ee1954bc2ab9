#include "Endpoints.h"

#include <array>

namespace school {

namespace {

/// One for each shield, in the app's order. Each takes the student's number.
constexpr std::array RewardCounts{
    // The timetable's shield always reads 50, so that is what having one is worth.
    "SELECT 50 FROM lessons WHERE student_id = ? AND subject <> '' LIMIT 1",
    "SELECT count(*) FROM homework WHERE student_id = ? AND done",
    "SELECT count(*) FROM (SELECT student_id FROM tutor_records UNION ALL SELECT student_id FROM activities) "
    "WHERE student_id = ?",
    "SELECT count(*) FROM grades JOIN subjects ON subjects.id = subject_id "
    "WHERE student_id = ? AND grade <> '' AND NOT locked",
    "SELECT count(*) FROM revision_cards JOIN subjects ON subjects.id = subject_id "
    "WHERE student_id = ? AND ready",
    "SELECT count(*) FROM targets JOIN subjects ON subjects.id = subject_id WHERE student_id = ? AND "
    "achieved",
    "SELECT count(*) FROM websites JOIN subjects ON subjects.id = subject_id WHERE student_id = ?",
    "SELECT count(*) FROM triumphs WHERE student_id = ?",
    "SELECT count(*) FROM important_dates WHERE student_id = ?",
};

Answer countRewards(Call &call)
{
    const int student = call.student().id;
    QStringList counts;
    for (const char *query : RewardCounts)
        counts.append(QString::number(call.database.number(query, {student})));
    return Answer::list(counts);
}

} // namespace

void addRewardsEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert("/rewardcollection.php", countRewards);
}

} // namespace school
