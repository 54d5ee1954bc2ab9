#include "Classes.h"
#include "Endpoints.h"

namespace school {

namespace {

Answer joinLesson(Call &call)
{
    return Answer::verdict(findClassId(call, call.student()).has_value());
}

Answer storeAnswer(Call &call, const QString &pad, const QString &answer)
{
    call.database.run("INSERT INTO pad_answers (class_id, student_id, pad, answer) VALUES (?, ?, ?, ?)",
                      {classIdOf(call), call.student().id, pad, answer});
    return Answer::accepted();
}

Answer storeLetter(Call &call)
{
    return storeAnswer(call, "letter", call.matching("choice", "[A-D]"));
}

Answer storeComment(Call &call)
{
    return storeAnswer(call, "comment", call.nonEmpty("choice"));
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
