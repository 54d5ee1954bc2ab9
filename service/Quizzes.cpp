/*
 * Answers the app's requests about the quizzes of the student's class: a page of titles, the
 * number of cards, one card, and the saving of an answer. Each request that names a quiz passes
 * through quizOf first, so no card is read and no answer stored for another class's quiz.
 */
#include "Classes.h"
#include "Endpoints.h"

namespace school {

namespace {

// Positions in the row that cardOf selects, so its column list and this order must change
// together.
enum CardColumn { Question, RightAnswer };

/// The quiz in the field "testname", which must be set for the student's class.
int quizOf(Call &call)
{
    const int quiz = call.number("testname");
    required(
        call.database.row("SELECT 1 FROM quizzes WHERE id = ? AND class_id = ?", {quiz, classIdOf(call)}));
    return quiz;
}

Row cardOf(Call &call, int quiz)
{
    return required(call.database.row("SELECT question, right_answer, wrong1, wrong2, wrong3 FROM quiz_cards "
                                      "WHERE quiz_id = ? AND number = ?",
                                      {quiz, call.number("cardnumber")}));
}

Answer listQuizzes(Call &call)
{
    const QList<Row> quizzes =
        call.database.rows("SELECT title, id FROM quizzes WHERE class_id = ? ORDER BY id", {classIdOf(call)});
    // The last item counts all the class's quizzes, not just those on this page.
    return Answer::list(columns(page(call, "websitenumber", 8, quizzes, {"", ""}))
                        << QString::number(quizzes.size()));
}

Answer countCards(Call &call)
{
    return Answer::status(
        call.database.number("SELECT count(*) FROM quiz_cards WHERE quiz_id = ?", {quizOf(call)}));
}

Answer showCard(Call &call)
{
    return Answer::list(cardOf(call, quizOf(call)));
}

Answer saveAnswer(Call &call)
{
    const int quiz = quizOf(call);
    const QString answer = call.text("answersent");
    // The comparison is with the stored answer in capitals: a stored Paris is matched by PARIS,
    // not by Paris.
    const bool isRight = answer == cardOf(call, quiz)[RightAnswer].toUpper();
    call.database.run("REPLACE INTO quiz_answers VALUES (?, ?, ?, ?, ?)",
                      {call.student().id, quiz, call.number("cardnumber"), answer, isRight});
    return Answer::accepted();
}

} // namespace

void addQuizzesEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/quizzesgetc.php", listQuizzes},
        {"/quizcountc.php", countCards},
        {"/quizinfoc.php", showCard},
        {"/quizsaveresponseb.php", saveAnswer},
    });
}

} // namespace school
