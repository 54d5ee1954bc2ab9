#include "support/LocalService.h"

namespace {

struct TutorServiceTest : testing::Test
{
    LocalService service;
    ServiceClient demo{service, "DEMO"};
};

TEST_F(TutorServiceTest, KeepsASoundRecordAndGivesEachGroupItsOwnFeed)
{
    Fields record = withPositions({{"attendance", ""}, {"ambitions", "SING, DANCE"}}, "sanction", 1, 5);
    EXPECT_TRUE(demo.post("/updatetutorrecord3.php", record).isAccepted());
    record["sanction5"] = "many";
    EXPECT_FALSE(demo.post("/updatetutorrecord3.php", record).isAccepted());

    const ReplyList stored = demo.post("/retrievetutorrecordd.php", {{"classname", "10RB"}});
    EXPECT_EQ(stored[5], "5");
    EXPECT_EQ(stored.decoded(6), "SING, DANCE");
    EXPECT_TRUE(stored[7].startsWith("Rowan House"));
    EXPECT_TRUE(demo.post("/retrievetutorrecordd.php", {{"classname", "10Z"}})[7].startsWith("Welcome"));

    const ReplyList blank =
        ServiceClient(service, "ERIN", "54321").post("/retrievetutorrecordd.php", {{"classname", "10RB"}});
    EXPECT_EQ(blank.size(), 8);
    EXPECT_EQ(blank[7], "") << "Another school's news stays there";
}

TEST_F(TutorServiceTest, OneBadFlagLeavesAllTheActivitiesAsTheyWere)
{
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
    EXPECT_FALSE(amira.post("/triumphdelete.php", {{"userid", "1"}, {"delnumber", "1"}}).isAccepted());
    EXPECT_TRUE(amira.post("/triumphdelete.php", {{"delnumber", "1"}}).isAccepted());

    const Fields firstPage = withPositions({}, "targetnumber", 1, 5);
    EXPECT_EQ(amira.post("/triumphauthorc.php", firstPage)[10], "0");
    EXPECT_EQ(demo.post("/triumphauthorc.php", firstPage)[10], "7");
}

} // namespace
