/*
 * Lists, ticks, adds and deletes the targets of one subject. Ticking and deleting find their
 * target through entry() in the same ordered list that listTargets() pages through, so the three
 * must keep sharing targetsOf().
 */
#include "Endpoints.h"

namespace school {

namespace {

enum TargetColumn { TargetId, TargetDate, TargetText, TargetSetBy, TargetAchieved };

// Newest first; the id settles the order of targets set on the same day, so that positions stay
// the same between calls.
QList<Row> targetsOf(Call &call)
{
    return call.database.rows("SELECT id, strftime('%d/%m/%Y', set_on), text, set_by, achieved FROM targets "
                              "WHERE subject_id = ? ORDER BY set_on DESC, id DESC",
                              {call.subjectId()});
}

Answer listTargets(Call &call)
{
    const QList<Row> targets = targetsOf(call);
    const QList<Row> shown = page(call, "targetnumber", 5, targets, {"", "", "", "0", "0"});
    // The last value is the count of all targets, not just of those on the page.
    return Answer::list(columns(shown, TargetDate, 2)
                        << columns(shown, TargetSetBy, 1) << columns(shown, TargetAchieved, 1)
                        << QString::number(targets.size()));
}

Answer tickTarget(Call &call)
{
    const Row target = entry(call, "targetachieved", targetsOf(call));
    call.database.run("UPDATE targets SET achieved = ? WHERE id = ?",
                      {call.number("targetvalue", 0, 1), target[TargetId]});
    return Answer::accepted();
}

Answer addTarget(Call &call)
{
    call.database.run("INSERT INTO targets (subject_id, text) VALUES (?, ?)",
                      {call.subjectId(), call.nonEmpty("targetnumber")});
    // Comes after the insert, so the new target is already in the table when room is checked.
    call.requireRoom("targets", "subject_id", call.subjectId());
    return Answer::accepted();
}

Answer deleteTarget(Call &call)
{
    const Row target = entry(call, "delnumber", targetsOf(call));
    // Only a target whose set_by is 0 can be deleted here, though ticking has no such condition.
    require(target[TargetSetBy] == "0");
    call.database.run("DELETE FROM targets WHERE id = ?", {target[TargetId]});
    return Answer::accepted();
}

} // namespace

void addTargetsEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/targetspeedy.php", listTargets},
        {"/targetachievedornot.php", tickTarget},
        {"/targetadd.php", addTarget},
        {"/targetdelete.php", deleteTarget},
    });
}

} // namespace school
