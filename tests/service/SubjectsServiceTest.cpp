#include "support/LocalService.h"

namespace {

struct SubjectsServiceTest : testing::Test
{
    ReplyList mathsTargets()
    {
        return demo.post("/targetspeedy.php", withPositions({{"subject", "MATHS"}}, "targetnumber", 1, 5));
    }

    LocalService service;
    ServiceClient demo{service, "DEMO"};
};

TEST_F(SubjectsServiceTest, KeepsTargetsAndLetsOnlyTheStudentsOwnBeDeleted)
{
    EXPECT_FALSE(demo.post("/targetdelete.php", {{"subject", "MATHS"}, {"delnumber", "1"}}).isAccepted());
    EXPECT_FALSE(demo.post("/targetdelete.php", {{"subject", "MATHS"}, {"delnumber", "99"}}).isAccepted());
    demo.post("/targetadd.php", {{"subject", "MATHS"}, {"targetnumber", "Plain, comma"}});
    demo.post("/targetachievedornot.php",
              {{"subject", "MATHS"}, {"targetachieved", "1"}, {"targetvalue", "1"}});

    const ReplyList targets = mathsTargets();
    EXPECT_EQ(targets.size(), 21);
    EXPECT_EQ(targets.decoded(1), "Plain, comma");
    EXPECT_EQ(targets[15], "1");
    EXPECT_EQ(targets[20], "8");

    EXPECT_TRUE(demo.post("/targetdelete.php", {{"subject", "MATHS"}, {"delnumber", "1"}}).isAccepted());
    EXPECT_EQ(mathsTargets()[20], "7");
}

} // namespace
