/*
 * Runs a quiz as a loop of requests driven by replies. Opening a quiz fetches its number of cards;
 * each card is then requested, filled in a random arrangement, answered, marked, slid out and
 * saved, and a successful save moves on to the next. The quiz id and card number are shared by
 * these steps and identify the card in both the request and the save. The loop ends when the cards
 * run out or the student closes one.
 */
#include "QuizzesScreen.h"

#include "platform/Log.h"
#include "platform/Platform.h"

#include <QRandomGenerator>

QuizzesScreen::QuizzesScreen(AppStage &stage)
    : Screen(stage, Frame::Quizzes, "Classroom/QuizzesView.qml")
{
    quizzes.fetchWith([this] { return loadquizzes(); });
    quizzes.openWith([this](const QString &id) { quizload(id); });
}

void QuizzesScreen::setUp()
{
    quizbackpressed = false;
    quizzes.start();
}

void QuizzesScreen::park()
{
    parkPopups();
}

Request QuizzesScreen::loadquizzes()
{
    return post("/quizzesgetc.php",
                Form{{"userid", user().iduser}, {"subject", subjectfocus()}}
                    .addNumbered("websitenumber", quizzes.pages().positions())
                    .add({{"yearselected", user().yeargroup}, {"centreid", user().editablelogincentreid}}),
                Fallback::spinner());
}

Form QuizzesScreen::aboutQuiz(const Form &more) const
{
    return Form{{"userid", user().iduser},
                {"subject", subjectfocus()},
                {"testname", quizinitiate},
                {"centreid", user().editablelogincentreid},
                {"classname", classfocus()}}
        .add(more);
}

void QuizzesScreen::quizload(const QString &id)
{
    quizinitiate = id;
    overlay().showFromClear();
    qCDebug(plannerLog) << "quiz number" << leadingInteger(id).value_or(0);
    post("/quizcountc.php", aboutQuiz(), Fallback::spinner()).onReply([this](const ReplyList &reply) {
        // A count that cannot be read becomes 0, which ends the quiz at once and brings the
        // overlay down.
        quizcount = leadingInteger(reply.status()).value_or(0);
        quizcardnumber = 0;
        qCDebug(plannerLog) << "question total" << quizcount;
        retrievemyquizinformation();
    });
}

void QuizzesScreen::retrievemyquizinformation()
{
    // The card number is that of the last card begun. With 3 cards it goes from 0 to 1, 2 and 3,
    // and the call after card 3 ends the quiz.
    if (quizcardnumber >= quizcount) {
        overlay().hideFromFull();
        return;
    }
    ++quizcardnumber;
    quizquestionviewer.quizitem.setText(QString("Quiz question: %1").arg(quizcardnumber));
    requestCard();
}

void QuizzesScreen::requestCard()
{
    qCDebug(plannerLog) << "question number" << quizcardnumber;
    // The number was advanced before this call, so the recovery can ask again for the same card
    // without skipping one.
    post("/quizinfoc.php", aboutQuiz({{"cardnumber", quizcardnumber}}),
         Fallback::giveBack(
             ErrorPanel::General, [this] { requestCard(); }, Side::Right,
             ConnectionErrorPanel::Notice::NotShown))
        .onReply([this](const ReplyList &reply) { onLoginCompletemyquizinfo(reply); });
}

void QuizzesScreen::onLoginCompletemyquizinfo(const ReplyList &reply)
{
    // The upper bound is excluded, so with six arrangements the draw is 0 to 5, each a valid
    // index.
    const int drawn = platform().random.bounded(int(AnswerArrangements.size()));
    quizquestionviewer.fill(reply, AnswerArrangements.at(drawn));
    offerCard();
}

void QuizzesScreen::offerCard()
{
    slideIn(quizquestionviewer, Side::Right);
    quizquestionviewer.arm([this](const QString &answer) { quizsend(answer); },
                           [this] { closequizbuttonpress(); });
}

void QuizzesScreen::quizsend(const QString &answertosend)
{
    // The marks go up before the slide, whose delay of one second gives the student time to see
    // them. Saving waits for the card to be gone, so the next card never slides in while this one
    // is leaving.
    quizquestionviewer.markAnswers();
    slideOut(quizquestionviewer, Side::Left).delayedBy(1s).then([this, answertosend] {
        savequizresponse(answertosend);
    });
}

void QuizzesScreen::savequizresponse(const QString &answertosend)
{
    // The card has slid out by now; an answer that was not kept brings it back as it was, marked, to be
    // answered again or closed.
    postWork(
        "/quizsaveresponseb.php",
        {{"userid", user().iduser},
         {"subject", subjectfocus()},
         {"testname", quizinitiate},
         {"cardnumber", quizcardnumber},
         {"answersent", answertosend},
         {"centreid", user().editablelogincentreid},
         {"classname", classfocus()},
         {"yeargroup", user().yeargroup}},
        ErrorPanel::General, [this] { retrievemyquizinformation(); }, [this] { offerCard(); });
}

void QuizzesScreen::closequizbuttonpress()
{
    // A card brought back after a failed save still carries its marks. Closing posts nothing, so
    // that answer stays unsaved.
    quizquestionviewer.clearMarks();
    slideOut(quizquestionviewer, Side::Left);
    overlay().hideFromFull();
}
