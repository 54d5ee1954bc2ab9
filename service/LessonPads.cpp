/*
 * Lets students join their class's lesson and send answers, either a letter or a written comment.
 * Both kinds land in one table, told apart by the pad column, and each send adds a row.
 */
#include "Classes.h"
#include "Endpoints.h"

namespace school {

namespace {

Answer joinLesson(Call &call)
{
    // The answer only says whether a class was found; its id is not sent.
    return Answer::verdict(findClassId(call, call.student()).has_value());
}

/// The student and the class are checked before the answer, which `pattern` must match whole.
Answer storeAnswer(Call &call, const QString &pad, const QString &pattern)
{
    const int student = call.student().id;
    const int classId = classIdOf(call);
    call.database.run("INSERT INTO pad_answers (class_id, student_id, pad, answer) VALUES (?, ?, ?, ?)",
                      {classId, student, pad, call.matching("choice", pattern)});
    return Answer::accepted();
}

Answer storeLetter(Call &call)
{
    return storeAnswer(call, "letter", "[A-D]");
}

Answer storeComment(Call &call)
{
    // Any characters, line breaks included, but at least one.
    return storeAnswer(call, "comment", "[\\s\\S]+");
}

} // namespace

void addLessonPadsEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/feedbackabcdloginb.php", joinLesson},
        {"/feedbackwrittenloginb.php", joinLesson},
        {"/feedbackabcdwriteb.php", storeLetter},
        {"/feedbackwrittenwriteb.php", storeComment},
    });
}

} // namespace school
