/*
 * Lays a quiz card's question and four answers out on lettered buttons and reports the tapped
 * answer. Filling the card records which option holds the right answer, and marking relies on that
 * record, so a card must be filled before it is marked.
 */
#include "QuizCard.h"

#include "app/FieldTextCodec.h"

namespace {

constexpr int Question = 0;
constexpr int RightAnswer = 1;

QString cardText(const ReplyList &reply, int position)
{
    return FieldTextCodec::decode(reply[position].toUpper());
}

} // namespace

void QuizOption::setNumber(int number)
{
    // Numbers start at 1: option 3 becomes "C", with "answerc", "cbutton" and "rightorwrong3".
    m_letter = QChar(u'A' + number - 1);
    answer.setObjectName("answer" + m_letter.toLower());
    button.setObjectName(m_letter.toLower() + "button");
    rightorwrong.setObjectName(QString("rightorwrong%1").arg(number));
}

QuizCard::QuizCard(QObject *parent, const QString &name)
    : Popup(parent, name)
{
    for (int number = 1; number <= option.size(); ++number)
        option[number].setNumber(number);
}

void QuizCard::fill(const ReplyList &reply, const AnswerArrangement &arrangement)
{
    question.setText(cardText(reply, Question));
    for (int number = 1; number <= option.size(); ++number) {
        // Options count from 1 but the arrangement from 0. With {4, 1, 2, 3}, button A shows reply
        // entry 4 and button B shows entry 1, the right answer.
        const int position = arrangement.at(number - 1);
        option[number].answer.setText(cardText(reply, position));
        option[number].isRight = position == RightAnswer;
    }
    clearMarks();
}

void QuizCard::markAnswers()
{
    for (QuizOption &each : option)
        each.rightorwrong.setLook(each.isRight ? QuizOption::Right : QuizOption::Wrong);
}

void QuizCard::clearMarks()
{
    for (QuizOption &each : option)
        each.rightorwrong.setLook(QuizOption::Unmarked);
}

void QuizCard::arm(const std::function<void(const QString &)> &onAnswer, const Handler &onClose)
{
    for (QuizOption &each : option) {
        each.button.arm([this, &each, onAnswer] {
            // Disarming comes first, so a handler that arms the card again is not undone.
            disarm();
            onAnswer(each.answer.text());
        });
    }
    closebutton.arm([this, onClose] {
        disarm();
        onClose();
    });
}

void QuizCard::disarm()
{
    for (QuizOption &each : option)
        each.button.disarm();
    closebutton.disarm();
}
