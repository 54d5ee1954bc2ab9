#pragma once

#include "QuizCard.h"
#include "app/Screen.h"
#include "app/TitledList.h"

/// The quizzes of the subject in focus. A quiz runs card by card, and it is the service that keeps the score.
class QuizzesScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit QuizzesScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    Request loadquizzes();
    Form aboutQuiz(const Form &more = {}) const;
    void quizload(const QString &id);
    /// Moves on to the next card, or ends the quiz after the last.
    void retrievemyquizinformation();
    void requestCard();
    void onLoginCompletemyquizinfo(const ReplyList &reply);
    void offerCard();
    void quizsend(const QString &answertosend);
    void savequizresponse(const QString &answertosend);
    void closequizbuttonpress();

    bool quizbackpressed = false;
    CONTROL(TitledList, quizzes, TitledList::Layout::Plain, "quizzesback", quizbackpressed)
    CONTROL(QuizCard, quizquestionviewer)

    QString quizinitiate; // The id of the quiz being run.
    int quizcount = 0;
    int quizcardnumber = 0;
};
