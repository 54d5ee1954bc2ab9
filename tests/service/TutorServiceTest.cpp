/*
 * Checks the service's tutor record, activities, triumphs and grade overview, with several
 * students on one service to show whose data a request reaches. Tests post a form, sometimes with
 * one bad value, and then read the stored state back to see that a refused form changed nothing.
 * The overview tests share a helper that fills a page of 14 rows, and they find grades and lock
 * flags by their positions in the reply.
 */
#include "support/LocalService.h"

namespace {

struct TutorServiceTest : testing::Test
{
    LocalService service;
    ServiceClient demo{service, "DEMO"};
};

TEST_F(TutorServiceTest, KeepsASoundRecordAndGivesEachGroupItsOwnFeed)
{
    // withPositions numbers the five sanctions 1 to 5, so sanction5 holds 5.
    Fields record = withPositions({{"attendance", ""}, {"ambitions", "SING, DANCE"}}, "sanction", 1, 5);
    EXPECT_TRUE(demo.post("/updatetutorrecord3.php", record).isAccepted());
    record["sanction5"] = "many";
    EXPECT_FALSE(demo.post("/updatetutorrecord3.php", record).isAccepted());

    const ReplyList stored = demo.post("/retrievetutorrecordd.php", {{"classname", "10RB"}});
    // Still 5 and not "many": the refused record did not replace the sound one.
    EXPECT_EQ(stored[5], "5");
    EXPECT_EQ(stored.decoded(6), "SING, DANCE");
    EXPECT_TRUE(stored[7].startsWith("Rowan House"));

    ServiceClient amira(service, "AMIRA");
    // An ASSERT, since the next check means nothing unless AMIRA has left 10RB.
    ASSERT_TRUE(amira.post("/edittutorsave.php", {{"classname", "10Z"}}).isAccepted());
    // She posts 10RB although her group is now 10Z, so the stored group must decide which feed she
    // gets.
    EXPECT_TRUE(amira.post("/retrievetutorrecordd.php", {{"classname", "10RB"}})[7].startsWith("Welcome"))
        << "A group without a feed of its own gets the school's, and not another group's";

    const ReplyList blank =
        ServiceClient(service, "ERIN", "54321").post("/retrievetutorrecordd.php", {{"classname", "10RB"}});
    EXPECT_EQ(blank.size(), 8);
    EXPECT_EQ(blank[7], "") << "Another school's news stays there";
}

TEST_F(TutorServiceTest, OneBadFlagLeavesAllTheActivitiesAsTheyWere)
{
    // The values count up from 0, so the first two would pass as flags and the third would not.
    // Had the service saved up to the bad one, the flags read below would begin 01 instead of 10.
    EXPECT_FALSE(demo.post("/extracurricularupdate.php", withPositions({}, "extracurricularnumber", 0, 20))
                     .isAccepted());
    const ReplyList flags = demo.post("/extracurricularticklist.php", {});
    EXPECT_EQ(flags.size(), 20);
    EXPECT_EQ(flags[0] + flags[1], "10");
}

TEST_F(TutorServiceTest, AStudentDeletesOnlyTheirOwnTriumphs)
{
    ServiceClient amira(service, "AMIRA");
    EXPECT_FALSE(amira.post("/triumphdelete.php", {{"delnumber", "2"}}).isAccepted());
    // Naming another student in the form is refused, even with a number that exists for both.
    EXPECT_FALSE(amira.post("/triumphdelete.php", {{"userid", "1"}, {"delnumber", "1"}}).isAccepted());
    EXPECT_TRUE(amira.post("/triumphdelete.php", {{"delnumber", "1"}}).isAccepted());

    const Fields firstPage = withPositions({}, "targetnumber", 1, 5);
    // Entry 10 is the number of triumphs. AMIRA's one is gone and DEMO's seven remain.
    EXPECT_EQ(amira.post("/triumphauthorc.php", firstPage)[10], "0");
    EXPECT_EQ(demo.post("/triumphauthorc.php", firstPage)[10], "7");
}

/// A page of the overview whose first rows are these subjects, with one grade in every cell.
Fields overviewPage(const QStringList &subjects, const QString &grade)
{
    Fields page{{"yeargroup", "10"}};
    for (int row = 1; row <= 14; ++row) {
        const QString stem = QString("dataid%1").arg(row);
        // value() gives an empty name past the end of the list, so the remaining rows carry grades
        // but no subject.
        page[stem] = subjects.value(row - 1);
        for (const char *column : {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii"})
            page[stem + column] = grade;
    }
    return page;
}

TEST_F(TutorServiceTest, TheOverviewSavesRowsByNameAndAllOrNothing)
{
    ServiceClient dev(service, "DEV");
    // STATISTICS is sent in the first row but stands second on the page read below, so the name
    // and not the row must decide where the grades go.
    EXPECT_TRUE(dev.post("/posaveall3.php", overviewPage({"STATISTICS"}, "B2")).isAccepted());
    // LATIN is valid and comes first, yet it must stay unsaved because of the unknown name after
    // it.
    EXPECT_FALSE(dev.post("/posaveall3.php", overviewPage({"LATIN", "NOSUCH"}, "A")).isAccepted());

    const ReplyList page = dev.post("/dataretrievef.php", {{"yeargroup", "10"}, {"datanumber1", "15"}});
    EXPECT_EQ(page.size(), 227);
    // Rows start nine entries apart, at 0, 9 and 18, and 14 of them end before the count at 126.
    // With 16 subjects, a page from number 15 has two filled rows, so the third name is empty.
    EXPECT_EQ((QStringList{page[0], page[1], page[9], page[16], page[18], page[126], page[127]}),
              (QStringList{"LATIN", "", "STATISTICS", "B2", "", "16", "B2"}));
}

TEST_F(TutorServiceTest, TheOverviewChangesNoLockedGrade)
{
    const Fields firstPage{{"yeargroup", "10"}, {"datanumber1", "1"}};
    const ReplyList before = demo.post("/dataretrievef.php", firstPage);
    EXPECT_TRUE(demo.post("/posaveall3.php", overviewPage({"MATHS"}, "U")).isAccepted());

    const ReplyList after = demo.post("/dataretrievef.php", firstPage);
    // The lock flag of a column stands 127 entries after its grade. A locked grade must be the one
    // read before, and an open one must be U.
    for (int column = 1; column <= 7; ++column)
        EXPECT_EQ(after[column], before[127 + column] == "1" ? before[column] : "U") << column;
    // Two entries in one comparison: the grade 4B at 127 and the flag 1 at 226.
    EXPECT_EQ(after[127] + after[226], "4B1");
}

} // namespace
