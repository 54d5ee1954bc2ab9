/*
 * Walks through the list of skills tests, the sheet of one test, and the saving of its marks.
 * openWith scripts the list and arrives at the screen; openSheet then scripts a sheet and opens it
 * from the second row, so it needs the list to be up. The later tests make requests fail or hold
 * them back, and check which screen is left and what was sent.
 */
#include "ClassroomTest.h"

namespace {

const Fields AboutClass{
    {"subject", "MATHS"}, {"classname", "10M1"}, {"centreid", "12345"}, {"yeargroup", "10"}};
// 102 is the number of the second row (100 + 2), the one openSheet taps.
const Fields AboutTest = merged(AboutClass, {{"userid", "PAT"}, {"testnumber", "102"}});

struct SkillsTestsTest : ClassroomTest
{
    /// Only the second test is completed.
    void openWith(const QString &total)
    {
        // The reply is flat: eight pairs of name and number, eight completion values, then the
        // total.
        QStringList reply;
        for (int row = 1; row <= 8; ++row)
            reply << QString("Test %1").arg(row) << QString::number(100 + row);
        // Only "1" means completed; the "2" and the empty value in rows 3 and 4 must leave their
        // ticks off.
        reply << "0"
              << "1"
              << "2"
              << ""
              << "0"
              << "0"
              << "0"
              << "0" << total;
        // This one reply serves repeated requests: the marks test asks for the list three times.
        service.allow("/skillstestgets2.php", listReply(reply));
        arriveAt(Frame::SkillsTests);
    }

    void openSheet()
    {
        // The pairs are a skill and its mark. The run of tildes must come out as an apostrophe,
        // and 9 is a mark outside 0 to 3.
        service.expect("/skillstesttake2.php",
                       listReply({"Use Pythagoras~~~~~~~~~~ theorem", "0", "Red", "1", "Amber", "2",
                                  QString("A very long skill. ").repeated(7), "3", "Bad mark", "9"}));
        app.tap("importantwebsite2.gotolink");
    }
};

TEST_F(SkillsTestsTest, TheListFollowsItsTotalAndTicksWhatIsCompleted)
{
    // An empty total still shows the eight rows but no arrow; 9 is the smallest total that needs a
    // second page.
    for (const auto &[total, rows, arrow] :
         {std::tuple{"0", 0, false}, {"8", 8, false}, {"", 8, false}, {"9", 8, true}}) {
        SCOPED_TRACE(total);
        openWith(total);
        app.savePicture(QString("skills-%1").arg(rows));
        EXPECT_EQ(app.shows("emptyNotice"), rows == 0);
        EXPECT_EQ(app.shows("importantwebsite8"), rows == 8);
        EXPECT_EQ(app.shows("forwardbutton"), arrow);
    }
    EXPECT_EQ(service.last("/skillstestgets2.php"),
              withPositions(merged(AboutClass, {{"userid", "7"}}), "websitenumber", 1, 8));
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(app.shows(QString("importantwebsite%1.targettick").arg(row)), row == 2);
}

TEST_F(SkillsTestsTest, MarksAreShownChangedAndSavedEvenAfterAFailure)
{
    openWith("10");
    app.tap("forwardbutton");
    openSheet();
    app.savePicture("skills-sheet");
    EXPECT_EQ(service.last("/skillstesttake2.php"), AboutTest);
    EXPECT_EQ(app.text("skill1"), "Use Pythagoras' theorem");
    // Marks 1, 2 and 3 light the clouds a, b and c. The sheet has five skills, so row 6 stays
    // hidden.
    EXPECT_TRUE(app.shows("cloud2a") && app.shows("cloud3b") && app.shows("cloud4c"));
    EXPECT_FALSE(app.shows("red6"));

    app.tap("green2");
    app.tap("red3");
    app.tap("amber4");
    EXPECT_TRUE(app.shows("cloud2c") && !app.shows("cloud2a"));

    // The first save fails, and the marks must survive on the sheet for the second one.
    service.expect("/skillstestsave.php", networkFailure());
    app.tap("savesubject");
    app.tap("errorconnectionmessage2.okbutton");
    service.hold("/skillstestsave.php");
    app.tap("savesubject");
    // While the save is unanswered there is no way back out of the sheet.
    EXPECT_FALSE(app.canTap("skillstestback"));
    service.release("/skillstestsave.php", accepted());
    app.settle();

    Fields expected = AboutTest;
    // Skill 1 stays 0, the taps make skills 2 to 4 green (3), red (1) and amber (2), the bad mark
    // 9 is sent as 0, and so are the three skills the sheet lacks.
    for (int skill = 1; skill <= 8; ++skill)
        expected[QString("testresult%1").arg(skill)] = QString("03120000").at(skill - 1);
    EXPECT_EQ(service.last("/skillstestsave.php"), expected);
    // Asked for on arrival, by the arrow, and again after the successful save, which stays on the
    // second page: its first position is 9.
    EXPECT_EQ(service.count("/skillstestgets2.php"), 3);
    EXPECT_EQ(service.last("/skillstestgets2.php").at("websitenumber1"), "9");
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(SkillsTestsTest, AFailedTestGivesTheListBackAndAFailedListTheMenu)
{
    openWith("9");
    service.expect("/skillstesttake2.php", networkFailure());
    app.tap("importantwebsite1.gotolink");
    app.tap("errorconnectionmessage2.okbutton");

    service.expect("/skillstestgets2.php", networkFailure());
    // The arrow can be tapped only if the failed sheet gave the list back.
    app.tap("forwardbutton");
    app.tap("errorconnectionmessage2.okbutton");
    EXPECT_EQ(app.frame(), Frame::AflHome);
}

TEST_F(SkillsTestsTest, RecoveryPutsTheSheetAwayAndDropsALateOne)
{
    openWith("2");
    openSheet();
    app.tap("crashed");

    service.hold("/skillstesttake2.php");
    app.tap("importantwebsite1.gotolink");
    app.tap("crashed");
    // The reply comes after the recovery, so it must not open a sheet over the list.
    service.release("/skillstesttake2.php", listReply({"Late", "0"}));
    app.settle();
    EXPECT_FALSE(app.shows("skillsheet"));
}

} // namespace
