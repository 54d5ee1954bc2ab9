#include "support/LocalService.h"

namespace {

const Fields MockExam{{"subject", "MATHS"}, {"yeargroup", "10"}, {"gapnumber", "1"}};

Fields mockExamWith(Fields changes)
{
    changes.insert(MockExam.begin(), MockExam.end());
    return changes;
}

ReplyList report(ServiceClient &student, Fields changes = {})
{
    changes.emplace("studentid", student.userid);
    return student.post("/gapindividualreport3.php", mockExamWith(changes));
}

/// Each question scores its own number, unless `changes` says otherwise.
bool save(ServiceClient &student, const Fields &changes)
{
    Fields fields = changes;
    fields.merge(withPositions(MockExam, "dataid", 1, 64));
    return student.post("/gapoverviewsave2.php", fields).isAccepted();
}

struct GapAnalysisServiceTest : testing::Test
{
    ReplyList list(const QString &subject, const QString &yeargroup)
    {
        return demo.post("/gapget2.php",
                         withPositions({{"subject", subject}, {"yeargroup", yeargroup}}, "datenumber", 9, 8));
    }

    LocalService service;
    ServiceClient demo{service, "DEMO"};
};

TEST_F(GapAnalysisServiceTest, ListsOneSubjectAndYear)
{
    const ReplyList page = list("MATHS", "10");
    EXPECT_EQ(page.size(), 25);
    EXPECT_EQ((QStringList{page[2], page[3], page[16], page[18]}),
              (QStringList{"Number", "Mr Hughes", "10", "10"}));
    EXPECT_EQ(list("MATHS", "9")[16], "0");
    EXPECT_EQ(list("TUTOR", "10")[16], "0");
}

TEST_F(GapAnalysisServiceTest, LaysOutAReport)
{
    const ReplyList mock = report(demo);
    EXPECT_EQ(mock.size(), 648);
    const std::map<int, QString> starts{
        {7, "2.5"},
        {64, "Write a number"},
        {128, "2"},
        {192, "Write 84"},
        {256, "40"},
        {257, "You set out"},
        {263, "Year 10 mock"},
        {264, "2² × 3 × 7"},
        {328, "1a"},
        {392, "Write 360"},
        {456, "Use your two"},
        {520, "2³"},
        {584, "2² × 3 = 12"},
    };
    for (const auto &[position, start] : starts)
        EXPECT_TRUE(mock[position].startsWith(start)) << position << " holds " << mock[position];
}

TEST_F(GapAnalysisServiceTest, SavesAllOfTheScoresOrNone)
{
    EXPECT_TRUE(save(demo, {{"dataid1", "7.5"}, {"dataid2", "NaN"}}));
    for (const char *bad : {"", "7a", "inf"})
        EXPECT_FALSE(save(demo, {{"dataid40", bad}})) << bad;

    const ReplyList mock = report(demo);
    EXPECT_EQ((QStringList{mock[0], mock[1], mock[39], mock[40]}), (QStringList{"7.5", "NaN", "40", ""}));
}

TEST_F(GapAnalysisServiceTest, AStudentReadsAndSavesOnlyTheirOwn)
{
    ServiceClient amira{service, "AMIRA"};
    EXPECT_FALSE(report(amira, {{"studentid", demo.userid}}).hasList());
    EXPECT_FALSE(save(amira, {{"userid", demo.userid}}));
    EXPECT_TRUE(save(amira, {}));
    EXPECT_EQ(report(demo)[7], "2.5");

    ServiceClient ofAnotherSchool{service, "ERIN", "54321"};
    EXPECT_FALSE(report(ofAnotherSchool).hasList());
    EXPECT_FALSE(save(ofAnotherSchool, {}));
}

} // namespace
