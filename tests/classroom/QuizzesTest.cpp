/*
 * Walks through the quiz list and through quizzes card by card, with the service answering from
 * the position or card asked for. Starting a quiz first asks for the number of cards, then loads
 * card 1; an answer marks all four choices, is saved after a pause, and only then leads to the
 * next card. When a load or save fails, the same card comes back. The expected requests are built
 * from one set of fields, which matches the second quiz in the list.
 */
#include "ClassroomTest.h"

#include <set>

namespace {

// The test name is the id of the second row, 100 + 2, because startQuiz opens that row.
const Fields AboutQuiz{
    {"userid", "7"}, {"subject", "MATHS"}, {"testname", "102"}, {"centreid", "12345"}, {"classname", "10M1"}};

struct QuizzesTest : ClassroomTest
{
    void openWith(int total)
    {
        service.allow("/quizzesgetc.php", [total](const Fields &asked) {
            QStringList rows;
            for (int row = 0; row < 8; ++row) {
                const int position = asked.at("websitenumber1").toInt() + row;
                // The third quiz gets a title thirty times as long. Eight rows are sent whatever
                // the total, so the screen has to hide those beyond it.
                rows << QString("Quiz %1 ").arg(position).repeated(position == 3 ? 30 : 1)
                     << QString::number(100 + position);
            }
            return listReply(rows << QString::number(total));
        });
        // The right answer comes first and the three wrong ones after it; the screen shuffles them
        // and puts the texts in capitals.
        service.allow("/quizinfoc.php", listReply({"Which@@@@@@@@@@ then?", "r", "w1", "w2", "w3"}));
        arriveAt(Frame::Quizzes);
    }

    // The count is queued for one start only, so each call needs the list on show and sets its own
    // number of cards.
    void startQuiz(int cards)
    {
        service.expect("/quizcountc.php", statusReply(QString::number(cards)));
        app.tap("importantwebsite2.gotolink");
    }

    QStringList answers()
    {
        return {app.text("answera"), app.text("answerb"), app.text("answerc"), app.text("answerd")};
    }
};

TEST_F(QuizzesTest, PagesThroughTheListAndBackToTheMenu)
{
    openWith(9);
    app.savePicture("quizzes");
    EXPECT_EQ(sideAfterTap("forwardbutton", "quizzes"), Side::Right);
    EXPECT_EQ(
        service.last("/quizzesgetc.php"),
        withPositions({{"userid", "7"}, {"subject", "MATHS"}, {"yearselected", "10"}, {"centreid", "12345"}},
                      "websitenumber", 9, 8));
    EXPECT_EQ(app.text("importantwebsite1.importantsubject"), "Quiz 9 ");
    // Of nine quizzes only one is left for page two, although the reply carries eight rows.
    EXPECT_FALSE(app.shows("importantwebsite2"));
    EXPECT_FALSE(app.shows("forwardbutton"));

    EXPECT_EQ(sideAfterTap("quizzesback", "quizzes"), Side::Left);
    EXPECT_TRUE(app.shows("importantwebsite8"));
    EXPECT_EQ(sideAfterTap("quizzesback", "feedbackoption"), Side::Left);
}

TEST_F(QuizzesTest, APageThatArrivesAfterRecoveryIsDropped)
{
    openWith(9);
    // The hold catches the request for page two; the reload by recovery gets the standing answer,
    // and the late page must not replace it.
    service.hold("/quizzesgetc.php");
    app.tap("forwardbutton");
    app.tap("crashed");
    service.release("/quizzesgetc.php", listReply({"Late"}));
    app.settle();
    EXPECT_EQ(app.text("importantwebsite1.importantsubject"), "Quiz 1 ");
}

TEST_F(QuizzesTest, RunsToItsEndThroughTheSixArrangements)
{
    constexpr int Cards = 30;
    openWith(2);
    startQuiz(Cards);
    EXPECT_EQ(service.last("/quizcountc.php"), AboutQuiz);
    EXPECT_EQ(app.text("question"), "WHICH, THEN?");

    std::set<QString> arrangements;
    for (int card = 1; card <= Cards; ++card) {
        const QString number = QString::number(card);
        EXPECT_EQ(service.last("/quizinfoc.php"), merged(AboutQuiz, {{"cardnumber", number}}));
        EXPECT_EQ(app.text("quizitem"), "Quiz question: " + number);
        EXPECT_EQ(app.look("rightorwrong1"), 1);
        const QStringList shown = answers();
        arrangements.insert(shown.join(u' '));

        service.expect("/quizsaveresponseb.php", accepted());
        // Steps through the buttons as b, c, d, a, so right and wrong answers both occur: card 1
        // taps "bbutton" and must send shown[1].
        app.tapAndFreeze(QString("%1button").arg(QChar(u'a' + card % 4)));
        app.tapAndFreeze("closebutton");
        app.advance(1s);
        // The close button was tapped straight after the answer, and a second later the card must
        // still be in place.
        EXPECT_EQ(app.bounds("quizquestionviewer").x(), 0);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(app.look(QString("rightorwrong%1").arg(index + 1)), shown[index] == "R" ? 2 : 3);
        // The save of this card has not gone out yet; settling sends it and loads the next card.
        EXPECT_EQ(service.count("/quizsaveresponseb.php"), card - 1);
        app.settle();
        EXPECT_EQ(service.last("/quizsaveresponseb.php"),
                  merged(AboutQuiz,
                         {{"cardnumber", number}, {"answersent", shown[card % 4]}, {"yeargroup", "10"}}));
    }
    EXPECT_THAT(arrangements, testing::UnorderedElementsAre("R W1 W2 W3", "W3 R W1 W2", "W2 W3 R W1",
                                                            "W1 W2 W3 R", "R W3 W2 W1", "W2 R W1 W3"));
    // One load per card means that no further card is asked for after the last.
    EXPECT_EQ(service.count("/quizinfoc.php"), Cards);
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(QuizzesTest, LongTextsKeepTheirPlacesAndCanStillBeTapped)
{
    openWith(2);
    const QString answer = QString("A long answer. ").repeated(40);
    service.expect("/quizinfoc.php",
                   listReply({QString("A long question? ").repeated(12), answer, answer, answer, answer}));
    startQuiz(1);
    app.savePicture("quiz-long");
    // Twelve copies of the question must not move the centre of its text.
    EXPECT_NEAR(app.centre("question").y(), 112.5, 1);

    service.expect("/quizsaveresponseb.php", accepted());
    app.tap("abutton");
}

TEST_F(QuizzesTest, FailuresRepeatTheSameCard)
{
    openWith(2);
    service.expect("/quizinfoc.php", networkFailure());
    startQuiz(2);
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_EQ(service.last("/quizinfoc.php").at("cardnumber"), "1");
    EXPECT_NEAR(app.centre("answerb").y(), 246.5, 1);
    EXPECT_NEAR(app.centre("answerc").y(), 458.75, 1);

    const QStringList shown = answers();
    service.expect("/quizsaveresponseb.php", networkFailure());
    app.tap("abutton");
    app.tap("errorconnectionmessage.okbutton");
    app.savePicture("quiz-marked");
    // A failed save brings back the card without shuffling it again and with its marks kept, so
    // the positions still match what was sent.
    EXPECT_EQ(answers(), shown);
    EXPECT_NE(app.look("rightorwrong1"), 1);

    service.expect("/quizsaveresponseb.php", accepted());
    // A different button from the first try shows that the marked card takes a new choice, and
    // that this choice is what gets sent.
    app.tap("dbutton");
    EXPECT_EQ(service.last("/quizsaveresponseb.php").at("cardnumber"), "1");
    EXPECT_EQ(service.last("/quizsaveresponseb.php").at("answersent"), shown[3]);
}

TEST_F(QuizzesTest, NoCardsClosingAndRecoveryAllGiveTheListBackWithNothingSaved)
{
    openWith(2);
    startQuiz(0);
    // With a count of zero, no card may be asked for. The next startQuiz also proves that the list
    // can be tapped again.
    EXPECT_EQ(service.count("/quizinfoc.php"), 0);

    startQuiz(5);
    app.tap("closebutton");

    startQuiz(5);
    EXPECT_EQ(app.text("quizitem"), "Quiz question: 1");
    // Recovery follows the answer at once, before the pause that precedes a save has run out.
    app.tapAndFreeze("abutton");
    app.tap("crashed");
    EXPECT_FALSE(app.shows("quizquestionviewer"));
    EXPECT_TRUE(app.canTap("importantwebsite2.gotolink"));
}

} // namespace
