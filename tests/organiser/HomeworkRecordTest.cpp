/*
 * Checks the grid of 48 homework grades: how it is filled, saved and left, and what recovery does
 * to it. Each test starts on the screen with a grid already loaded, and later loads get the same
 * grid unless a test sets or holds another answer. Holding a reply lets a test move on first, to
 * show that a late grid overwrites neither newer edits nor another screen.
 */
#include "organiser/OrganiserArea.h"
#include "support/ScreenTest.h"

namespace {

// The fields that ask for the record, which are also the start of what a save sends.
const Fields AboutMaths{{"userid", "7"}, {"subject", "MATHS"}, {"yeargroup", "10"}};

struct HomeworkRecordTest : ScreenTest
{
    HomeworkRecordTest()
        : ScreenTest(addOrganiserScreens)
    {
        service.allow("/retrievehomeworkrecord.php", Record);
        arriveAt(Frame::HomeworkRecord);
    }

    // Only nine of the 48 cells are given: 1, 8 and 9 have a grade, and the cells after the ninth
    // stay empty. As a member it is ready before the constructor's body hands it to the service.
    const HttpResult Record = listReply({"A*", "", "", "", "", "", "", "U", "10.5"});
};

TEST_F(HomeworkRecordTest, SavesEveryCellAndKeepsThemThroughAFailureOrARefusal)
{
    EXPECT_EQ(service.last("/retrievehomeworkrecord.php"), AboutMaths);
    EXPECT_EQ(app.text("aut1viii"), "U");
    EXPECT_EQ(app.text("aut2i"), "10.5");
    // Typing this leaves B* in the cell, as the check after each failed save shows.
    app.type("spr2iv", "U+b*");
    app.type("sum2viii", "6.5");
    app.savePicture("homework-record-typing");

    // The typing is done once, before the round of failures, so each check also proves that the
    // earlier failures left the cells alone.
    expectEachNotKept(
        "/savehomeworkrecord.php", ErrorPanel::General, "Not saved", [this] { app.tap("saveprofile"); },
        [this] {
            EXPECT_EQ(app.text("spr2iv") + app.text("sum2viii"), "B*6.5");
            EXPECT_TRUE(app.canTap("saveprofile"));
        },
        "homework-record-turned-down");
    service.expect("/savehomeworkrecord.php", accepted());
    app.tap("saveprofile");

    Fields saved = AboutMaths;
    // Cells are numbered in eights, from aut1 to sum2. So aut2i is 8 + 1 = 9, spr2iv is 24 + 4 =
    // 28 and sum2viii is 40 + 8 = 48.
    const QHash<int, QString> grades{{1, "A*"}, {8, "U"}, {9, "10.5"}, {28, "B*"}, {48, "6.5"}};
    // A cell missing from the hash yields an empty string, so the save must send all 48 fields,
    // the empty ones too.
    for (int cell = 1; cell <= 48; ++cell)
        saved["currentgrade" + QString::number(cell)] = grades[cell];
    EXPECT_EQ(service.last("/savehomeworkrecord.php"), saved);
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(HomeworkRecordTest, ComesBackFromTheHomeworkListFromTheLeftWithoutUnsavedEdits)
{
    app.type("aut1i", "C");
    service.expect("/homeworknamed.php", listReply({""}));
    app.tap("addhomework");
    app.tapAndFreeze("homeworkback");
    app.advance(1600ms);
    // Part of the way through the move, the record is still left of its place, so it comes in from
    // that side.
    EXPECT_LT(app.bounds("record").x(), 0);
    app.settle();
    // The C was never saved, and the record is loaded again on the way back.
    EXPECT_EQ(app.text("aut1i"), "A*");
    EXPECT_FALSE(state().returns.homeworkannualbackpressvalue);

    app.tap("backbuttonhomework");
    EXPECT_EQ(app.frame(), Frame::SubjectHome);
}

TEST_F(HomeworkRecordTest, RecoveryWhileTheRecordMakesWayStaysOnIt)
{
    for (const char *button : {"backbuttonhomework", "addhomework"}) {
        SCOPED_TRACE(button);
        app.tapAndFreeze(button);
        app.advance(500ms);
        // The reload is held so that the time that passes next falls while the overlay is still
        // up, when the interrupted move could otherwise finish and change the screen.
        service.hold("/retrievehomeworkrecord.php");
        app.tapAndFreeze("crashed");
        app.advance(1s);
        EXPECT_EQ(app.frame(), Frame::HomeworkRecord)
            << "The overlay's fade led away from the restarted screen";
        service.release("/retrievehomeworkrecord.php", Record);
        app.settle();
        EXPECT_TRUE(app.canTap(button));
    }
}

TEST_F(HomeworkRecordTest, NeitherARefusalNorAnOvertakenReplyBecomesAGridToSave)
{
    service.expect("/retrievehomeworkrecord.php", refused());
    app.tap("crashed");
    EXPECT_FALSE(app.shows("record"));

    // The hold catches the load of the first recovery, while the second recovery gets the usual
    // grid. The G is then released after the edit, and it must not replace the C.
    service.hold("/retrievehomeworkrecord.php");
    app.tap("crashed");
    app.tap("crashed");
    app.type("aut1i", "C");
    service.release("/retrievehomeworkrecord.php", listReply({"G"}));
    app.settle();
    EXPECT_EQ(app.text("aut1i"), "C");
}

TEST_F(HomeworkRecordTest, AGridThatComesAfterTheScreenWasLeftDoesNotTouchTheHomeworkList)
{
    // The overlay keeps the student's taps away while the grid is on its way, so the stage leaves for them.
    service.hold("/retrievehomeworkrecord.php");
    app.tap("crashed");
    service.hold("/homeworknamed.php");
    // These two values tell the list that it was opened from the record, which the last steps rely
    // on for the way back.
    state().homeworkchoice = HomeworkOpener::HomeworkRecord;
    state().returns.homeworkannualbackpressvalue = true;
    app.stage().goTo(Frame::HomeworkList);
    app.settle();
    service.release("/retrievehomeworkrecord.php", listReply({"B"}));
    app.settle();
    EXPECT_TRUE(app.isDimmed()) << "The list has not come yet";

    service.release("/homeworknamed.php", listReply({""}));
    app.settle();
    app.tapAndFreeze("homeworkback");
    app.advance(500ms);
    EXPECT_GT(app.bounds("homeworkrecord").x(), 0) << "The list leaves towards the record it came from";
    app.settle();
    EXPECT_EQ(app.frame(), Frame::HomeworkRecord);
}

} // namespace
