/*
 * Tests the homework list, which shows five tasks a page, and the form that adds or enlarges one.
 * The service builds pages by position, so SUBJECT8 is the third row of the second page wherever
 * it turns up. The total in each reply decides how many rows show, and it does not change when a
 * test adds or deletes, so afterwards the tests look at which page is shown. Held replies let taps
 * overtake answers, which is how the tests for ticks, paging and recovery get late ones.
 */
#include "organiser/OrganiserArea.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

namespace {

/// The first task is long, the second is done, and the third has a date that no form could give.
HttpResult homeworkPage(int first, const QString &total)
{
    QStringList positions;
    for (int position = first; position < first + 5; ++position) {
        // A row is five entries: subject, day, month, task and whether it is done. The ten @ signs
        // are how a comma is stored, and the list shows them as one.
        positions << QString("SUBJECT%1").arg(position).repeated(position == 1 ? 9 : 1)
                  << (position == 3 ? "99999999999999" : "09") << (position == 3 ? "" : "12")
                  << QString("Read@@@@@@@@@@ then task %1 ").arg(position).repeated(position == 1 ? 20 : 1)
                  << (position == 2 ? "1" : "0");
    }
    return listReply(positions << total);
}

struct HomeworkTest : ScreenTest
{
    HomeworkTest()
        : ScreenTest(addOrganiserScreens)
    {}

    // The total is text, not a number, so that a test can also send one that cannot be read.
    void openWith(const QString &total)
    {
        service.allow("/homeworknamed.php", [total](const Fields &asked) {
            return homeworkPage(asked.at("homeworknumber1").toInt(), total);
        });
        arriveAt(Frame::HomeworkList);
    }

    // Counts the rows drawn out of the five places on a page.
    int rowsShown()
    {
        int rows = 0;
        for (int row = 1; row <= 5; ++row)
            rows += app.shows(QString("homework%1").arg(row));
        return rows;
    }
};

TEST_F(HomeworkTest, TheTotalDecidesTheRowsAndTheArrow)
{
    // Six tasks need a second page and five do not. A total that is no number gives a full page
    // without an arrow, and only a total of zero brings up the notice.
    for (const auto &[total, rows, arrow] :
         {std::tuple{"6", 5, true}, {"5", 5, false}, {"many", 5, false}, {"2", 2, false}, {"0", 0, false}}) {
        SCOPED_TRACE(total);
        openWith(total);
        EXPECT_EQ(rowsShown(), rows);
        EXPECT_EQ(app.shows("forwardbutton"), arrow);
        EXPECT_EQ(app.shows("emptyNotice"), rows == 0);
    }
    // The case with no tasks comes last in the loop, so it is the one in the picture.
    app.savePicture("homework-empty");
}

TEST_F(HomeworkTest, PagesThroughTheListAndFadesBackToTheSubjects)
{
    openWith("7");
    app.savePicture("homework-long");
    EXPECT_EQ(app.text("homework2.homeworktask"), "Read, then task 2 ");
    EXPECT_EQ(app.text("homework2.homeworkday") + app.text("homework2.homeworkmonth"), "0912");
    // A look of 2 is a ticked row, and 1 is one that is not. The second task is done in the reply.
    EXPECT_EQ(app.look("homework2.targetbackground"), 2);

    app.tap("forwardbutton");
    EXPECT_EQ(service.last("/homeworknamed.php"), withPositions({{"userid", "7"}}, "homeworknumber", 6, 5));
    // The second page starts at 6, and a total of 7 leaves it positions 6 and 7.
    EXPECT_EQ(rowsShown(), 2);

    app.tapAndFreeze("homeworkback");
    app.advance(1600ms);
    EXPECT_LT(app.bounds("homeworkrecord").x(), 0) << "An earlier page comes in from the left";
    app.settle();
    // The first tap on this button went back a page. Only from the first page does it leave for
    // the subjects.
    app.tap("homeworkback");
    EXPECT_EQ(app.frame(), Frame::SubjectList);

    arriveAt(Frame::HomeworkList);
    EXPECT_TRUE(app.canTap("homeworkback") && app.canTap("addtolist"));
    EXPECT_EQ(app.find("homeworkback")->opacity(), 1) << "The way out faded it";
}

TEST_F(HomeworkTest, ALaterPageThatComesBackEmptyDoesNotCallTheListEmpty)
{
    openWith("7");
    // Meanwhile two tasks have gone from another device.
    service.allow("/homeworknamed.php", [](const Fields &) { return homeworkPage(6, "5"); });
    app.tap("forwardbutton");
    EXPECT_EQ(rowsShown(), 0);
    // The total of 5 still counts tasks on the page before, so the list as a whole is not empty.
    EXPECT_FALSE(app.shows("emptyNotice"));
}

TEST_F(HomeworkTest, ATickEndsUpShowingWhatTheServiceHolds)
{
    openWith("10");
    // The cases run on the second page, whose fifth row is position 6 + 4 = 10, and each goes on
    // from the look the one before it left. The fourth starts at 2: two taps show 1 and then 2,
    // but only the second is kept, so the service has flipped once and the row must end at 1.
    app.tap("forwardbutton");
    // Each answer belongs to one tap, and each "true" is one flip.
    const std::vector<std::pair<QList<HttpResult>, int>> cases{
        {{networkFailure()}, 1},
        {{statusReply("")}, 1},
        {{accepted()}, 2},
        {{networkFailure(), accepted()}, 1},
        {{accepted(), accepted()}, 1},
    };
    for (const auto &[answers, look] : cases) {
        // Each tap is made while the earlier answers are still held, and each must change the look
        // at once. The answers then come in the order of the taps.
        for (int tap = 0; tap < answers.size(); ++tap) {
            const int before = app.look("homework5.targetbackground");
            service.hold("/homeworktick.php");
            app.tap("homework5.targettick");
            EXPECT_NE(app.look("homework5.targetbackground"), before);
        }
        for (const HttpResult &answer : answers)
            service.release("/homeworktick.php", answer);
        app.settle();
        EXPECT_EQ(app.look("homework5.targetbackground"), look);
        // A failure leaves a panel up, which has to go before the next case can tap the row.
        if (!panelTitle(ErrorPanel::AddHomework).isEmpty())
            closePanel(ErrorPanel::AddHomework);
    }
    EXPECT_EQ(service.last("/homeworktick.php"), (Fields{{"userid", "7"}, {"homeworktick", "10"}}));

    // The answer held here is for position 10, but by the time it comes the fifth row is position
    // 5. The refused tap that follows must leave that row as it was, with the late acceptance not
    // counted as a flip of it.
    service.hold("/homeworktick.php");
    app.tap("homework5.targettick");
    app.tap("homeworkback");
    service.release("/homeworktick.php", accepted());
    service.expect("/homeworktick.php", refused());
    app.tap("homework5.targettick");
    EXPECT_EQ(app.look("homework5.targetbackground"), 1) << "The late answer was about another page";
}

TEST_F(HomeworkTest, DeletingAsksFirstAndReturnsToPageOne)
{
    openWith("10");
    app.tap("forwardbutton");
    app.tap("homework3.deletesubject");
    EXPECT_EQ(app.text("titletext"), "SUBJECT8");
    app.tap("nobutton");
    EXPECT_FALSE(app.isDimmed());

    app.tap("homework3.deletesubject");
    service.expect("/homeworkdelete.php", accepted());
    // The second tap comes while the first is still being dealt with, and only one answer is set
    // for the deletion.
    app.tapAndFreeze("yesbutton");
    app.tap("yesbutton");
    EXPECT_EQ(service.last("/homeworkdelete.php"), (Fields{{"userid", "7"}, {"homeworknumber", "8"}}));
    // Subject 2 is in the second row of the first page, so the deletion has left the second page.
    EXPECT_EQ(app.text("homework2.homeworksubject"), "SUBJECT2");
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(HomeworkTest, AFailedAddGivesTheFormBackAndADoubleTapAddsOnce)
{
    openWith("10");
    app.tap("forwardbutton");
    app.tap("addtolist");
    app.type("homeworkview.homeworksubject", "art 2");
    app.type("homeworkview.homeworktask", "Draw 3, cats");
    app.tap("daydown");
    app.tap("monthup");
    service.expect("/homeworknew.php", networkFailure());
    app.tap("submithomework");
    app.tap("errorconnectionmessage5.okbutton");
    // The screen is dimmed because the form is open again, with its fields as they were.
    EXPECT_TRUE(app.isDimmed());

    service.expect("/homeworknew.php", accepted());
    app.tapAndFreeze("submithomework");
    app.tap("submithomework");
    // The digits and the comma are dropped on sending: "art 2" becomes ART, and "Draw 3, cats"
    // keeps both spaces around the lost "3,". The date starts at 01 and 01, so a day down gives 31
    // and a month up gives 02.
    EXPECT_EQ(service.last("/homeworknew.php"), (Fields{{"userid", "7"},
                                                        {"subject", "ART"},
                                                        {"task", "Draw  cats"},
                                                        {"dueday", "31"},
                                                        {"duemonth", "02"}}));
    // Unlike a deletion, an add stays on the page it was made from.
    EXPECT_EQ(app.text("homework1.homeworksubject"), "SUBJECT6");
}

TEST_F(HomeworkTest, OnlyAFormWithASubjectAndAChangeAddsAnything)
{
    openWith("6");
    app.tap("addtolist");
    app.type("homeworkview.homeworktask", "No subject");
    app.tap("submithomework");
    // Without a subject the form closes and leaves the list usable.
    EXPECT_TRUE(app.canTap("forwardbutton"));

    app.tap("homework1.targetenlarge");
    app.savePicture("homework-view-long");
    app.tap("submithomework");
    // The only load is the one from opening the screen. Neither the form without a subject nor the
    // enlarged task submitted unchanged asked for the list again.
    EXPECT_EQ(service.count("/homeworknamed.php"), 1);

    // The third task's date cannot be read as a day and a month, yet one step up must give day 01
    // and one step down month 12. The task goes back with its @ signs, as the service stores it.
    app.tap("homework3.targetenlarge");
    app.tap("dayup");
    app.tap("monthdown");
    service.expect("/homeworknew.php", accepted());
    app.tap("submithomework");
    EXPECT_EQ(service.last("/homeworknew.php"), (Fields{{"userid", "7"},
                                                        {"subject", "SUBJECT3"},
                                                        {"task", "Read@@@@@@@@@@ then task 3 "},
                                                        {"dueday", "01"},
                                                        {"duemonth", "12"}}));
}

TEST_F(HomeworkTest, ATaskLongerThanItsBoxScrollsThere)
{
    openWith("6");
    app.tap("homework1.targetenlarge");
    const QString task = "homeworkview.homeworktask";
    const QRectF shown = app.bounds(task);
    EXPECT_GT(shown.height(), 200) << "The whole task is laid out";
    app.tap(task);
    app.pressKey(Qt::Key_End);
    // The text moves up inside its box, so its top ends above where it was.
    EXPECT_LT(app.bounds(task).y(), shown.y()) << "The box follows the cursor to the end";
    app.savePicture("homework-view-long-end");
}

TEST_F(HomeworkTest, AFingerPutsTheCursorWhereItTapsAndScrollsALongTaskWithoutSelecting)
{
    openWith("6");
    app.usePointer(AppDriver::Pointer::Finger);
    app.tap("homework1.targetenlarge");

    // Each tap puts the cursor at the letter tapped, however quickly it follows the last, and in a long text
    // as in a short one.
    for (const auto &[path, letters] : {std::pair{"homeworkview.homeworksubject", QList{3, 9}},
                                        {"homeworkview.homeworktask", QList{6, 11, 8}}}) {
        QQuickItem *field = app.find(path);
        ASSERT_TRUE(field);
        // The rectangle of a letter is measured from the text, so the field's padding is added to
        // reach the point on the screen.
        const QPointF origin = app.bounds(path).topLeft() + QPointF(field->property("leftPadding").toReal(),
                                                                    field->property("topPadding").toReal());
        for (const int letter : letters) {
            QRectF at;
            QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, at),
                                      Q_ARG(int, letter));
            // A drag with a single point is a tap at exactly that place, where a tap by name could
            // not choose the letter.
            app.drag({origin + at.center()});
            EXPECT_TRUE(field->hasActiveFocus()) << path;
            EXPECT_EQ(field->property("cursorPosition").toInt(), letter) << path;
        }
    }

    const QString task = "homeworkview.homeworktask";
    const QRectF shown = app.bounds(task);
    // The finger moves up by 100, and the text must follow by more than 50. The swipe crosses the
    // text, so it would leave a selection if it were taken for one.
    app.swipe(shown.topLeft() + QPointF(150, 110), shown.topLeft() + QPointF(150, 10));
    app.settle();
    EXPECT_LT(app.bounds(task).top(), shown.top() - 50);
    EXPECT_EQ(app.find(task)->property("selectedText").toString(), "");
}

TEST_F(HomeworkTest, RecoveryStartsOnPageOneWhateverWasUnderWay)
{
    openWith("10");
    // The second page is still on its way when recovery loads the first. Its reply comes last and
    // must not replace what is shown.
    service.hold("/homeworknamed.php");
    app.tap("forwardbutton");
    app.tap("crashed");
    service.release("/homeworknamed.php", homeworkPage(6, "10"));
    app.settle();
    EXPECT_EQ(app.text("homework2.homeworksubject"), "SUBJECT2");

    app.tap("addtolist");
    app.tap("crashed");
    EXPECT_FALSE(app.shows("homeworkview"));

    // Recovery has brought back the first page, so this way out leads to the subjects and fades
    // the list. Recovery halfway through must bring it back fully opaque.
    app.tapAndFreeze("homeworkback");
    app.advance(500ms);
    app.tap("crashed");
    ASSERT_TRUE(app.canTap("homeworkback") && app.canTap("addtolist"));
    EXPECT_EQ(app.find("homeworkrecord")->opacity(), 1);
}

} // namespace
