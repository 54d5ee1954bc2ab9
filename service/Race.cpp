#include "Classes.h"
#include "Endpoints.h"

#include <QDateTime>

namespace school {

namespace {

using namespace std::chrono_literals;

/// The app asks again the moment it hears "not yet".
constexpr auto NotYetDelay = 250ms;
/// How long after its start a race is still announced. After that, one that was walked away from is
/// forgotten.
constexpr auto AnnouncedFor = 10s;

qint64 timeFromNow(std::chrono::milliseconds offset)
{
    return QDateTime::currentMSecsSinceEpoch() + offset.count();
}

/// Puts the student in the class's next race, which is made if there is none. Somebody who was waiting for a
/// race stays in it until they press, even if a quicker classmate has won it before they hear of its start.
void enterRace(Database &database, int classId, int studentId, std::chrono::milliseconds raceWait)
{
    int race =
        database.number("SELECT id FROM races WHERE class_id = ? AND starts_at > ? AND (winner_id IS NULL "
                        "OR id IN (SELECT race_id FROM racers WHERE student_id = ? AND NOT pressed)) "
                        "ORDER BY id",
                        {classId, timeFromNow(-AnnouncedFor), studentId});
    if (race == 0) {
        race = database.insert("INSERT INTO races (class_id, starts_at) VALUES (?, ?)",
                               {classId, timeFromNow(raceWait)});
    }
    database.run("REPLACE INTO racers (student_id, race_id) VALUES (?, ?)", {studentId, race});
}

/// The id of the student's race in this class if it has started, or 0.
int startedRace(Database &database, int classId, int studentId)
{
    return database.number("SELECT id FROM races JOIN racers ON race_id = id "
                           "WHERE class_id = ? AND student_id = ? AND starts_at <= ?",
                           {classId, studentId, timeFromNow(0ms)});
}

Answer waitForRace(Call &call, std::chrono::milliseconds raceWait)
{
    const Student student = call.student();
    if (const auto classId = findClassId(call, student)) {
        enterRace(call.database, *classId, student.id, raceWait);
        if (startedRace(call.database, *classId, student.id) != 0)
            return Answer::accepted();
    }
    Answer notYet = Answer::refused();
    notYet.delay = NotYetDelay;
    return notYet;
}

/// The winner may press again and hear the same, for the first answer may have been lost.
Answer press(Call &call)
{
    const int student = call.student().id;
    const int race = startedRace(call.database, classIdOf(call), student);
    require(race != 0);
    call.database.run("UPDATE racers SET pressed = 1 WHERE student_id = ?", {student});
    call.database.run("UPDATE races SET winner_id = ? WHERE id = ? AND winner_id IS NULL", {student, race});
    return Answer::verdict(call.database.number("SELECT winner_id FROM races WHERE id = ?", {race}) ==
                           student);
}

} // namespace

void addRaceEndpoints(Endpoints &endpoints, std::chrono::milliseconds raceWait)
{
    endpoints.posts.insert({
        {"/feedbackfastloginb.php", [raceWait](Call &call) { return waitForRace(call, raceWait); }},
        {"/feedbackfingergob.php", press},
    });
}

} // namespace school
