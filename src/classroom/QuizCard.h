#pragma once

#include "app/ReplyList.h"
#include "toolkit/Button.h"
#include "toolkit/Clip.h"
#include "toolkit/Label.h"

#include <array>

/// Which of a card's answers stands on each of the buttons A to D: 1 is the right one, 2 to 4 the wrong ones.
using AnswerArrangement = std::array<int, 4>;

inline constexpr std::array<AnswerArrangement, 6> AnswerArrangements{
    {{1, 2, 3, 4}, {4, 1, 2, 3}, {3, 4, 1, 2}, {2, 3, 4, 1}, {1, 4, 3, 2}, {3, 1, 2, 4}}};

/// One of a card's four answers.
class QuizOption : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString letter MEMBER m_letter CONSTANT)

public:
    enum Mark { Unmarked = 1, Right, Wrong };
    Q_ENUM(Mark)

    using Panel::Panel;

    /// Letters the option, and names its controls to match: "answera", "abutton" and "rightorwrong1".
    void setNumber(int number);

    CONTROL(Label, answer)
    CONTROL(Button, button)
    CONTROL(Clip, rightorwrong)

    bool isRight = false;

private:
    QString m_letter;
};

class QuizCard : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    QuizCard(QObject *parent, const QString &name);

    /// Shows a card's reply, unmarked: its question, its right answer and three wrong ones.
    void fill(const ReplyList &reply, const AnswerArrangement &arrangement);
    void markAnswers();
    void clearMarks();
    /// The first tap on any of the card's buttons disarms them all, then runs its handler.
    void arm(const std::function<void(const QString &answer)> &onAnswer, const Handler &onClose);

    CONTROL(Label, quizitem)
    CONTROL(Label, question)
    CONTROL_FAMILY(QuizOption, option, 4)
    CONTROL(Button, closebutton)

private:
    void disarm();
};
