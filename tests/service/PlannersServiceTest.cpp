/*
 * Saves a whole revision week and a whole timetable through the service, then reads them back by
 * position in the flat reply. Each test starts from a complete, acceptable form and changes a few
 * fields, so that a refusal can be put down to those fields. The refused saves come before the
 * reading, which therefore also shows that they left nothing behind.
 */
#include "support/LocalService.h"

namespace {

Fields with(Fields fields, Fields changes)
{
    // merge() leaves entries that are already there alone, so a changed field wins over the same
    // field of the whole form.
    changes.merge(fields);
    return changes;
}

Fields plainWeek()
{
    Fields fields{{"weekclip", "2"}};
    for (int slot = 1; slot <= 448; ++slot)
        fields["picvalue" + QString::number(slot)] = "1";
    return fields;
}

Fields emptyTimetable()
{
    Fields fields{{"weeks", "1"}, {"lessons", "6"}, {"weekend", "1"}};
    const QStringList days{"mon", "tues", "wed", "thurs", "fri", "sat", "sun"};
    for (int index = 0; index < 84; ++index) {
        // Periods run fastest, then days, then weeks. Index 50 gives week 50 / 42 + 1 = 2, period
        // 50 % 6 + 1 = 3 and day 50 % 42 / 6 = 1, so week2p3tues goes with colour51.
        const QString field =
            QString("week%1p%2").arg(index / 42 + 1).arg(index % 6 + 1) + days[index % 42 / 6];
        fields[field] = fields[field + "room"] = "";
        fields["colour" + QString::number(index + 1)] = "1";
    }
    return fields;
}

QStringList at(const ReplyList &reply, const QList<int> &positions)
{
    QStringList values;
    for (const int position : positions)
        values << reply[position];
    return values;
}

ReplyList week(ServiceClient &student, const QString &number)
{
    return student.post("/revisionscheduleb.php", {{"weekclip", number}, {"yeargroup", "10"}});
}

ReplyList timetable(ServiceClient &student)
{
    return student.post("/timetablegetb.php", {{"yeargroup", "10"}});
}

struct PlannersServiceTest : testing::Test
{
    LocalService service;
    ServiceClient demo{service, "DEMO"};
    ServiceClient amira{service, "AMIRA"};
};

TEST_F(PlannersServiceTest, KeepsEachWeekOfEachStudentApart)
{
    const QByteArray save = "/revisionschedulesaveb.php";
    EXPECT_TRUE(demo.post(save, with(plainWeek(), {{"picvalue1", "15"}, {"picvalue448", "2"}})).isAccepted());
    for (const Fields &bad : {Fields{{"picvalue448", "16"}}, {{"weekclip", "5"}}, {{"userid", amira.userid}}})
        EXPECT_FALSE(demo.post(save, with(plainWeek(), bad)).isAccepted());

    const ReplyList saved = week(demo, "2");
    EXPECT_EQ(saved.size(), 464);
    // Slot n is at n - 1, so 447 still holds the 2 saved for slot 448, not the refused 16.
    EXPECT_EQ(at(saved, {0, 38, 447, 448, 456, 457, 463}),
              (QStringList{"15", "1", "2", "MATHS", "PE", "", "9"}));
    EXPECT_EQ(at(week(demo, "1"), {0, 38}), (QStringList{"1", "2"}));
    EXPECT_EQ(week(amira, "2")[0], "1");
    EXPECT_FALSE(
        amira.post("/revisionscheduleb.php", {{"userid", "1"}, {"weekclip", "2"}, {"yeargroup", "10"}})
            .hasList());
}

TEST_F(PlannersServiceTest, KeepsEachStudentsTimetableAndTheStoredValueOfAnEmptySetting)
{
    const QByteArray save = "/timetablesave.php";
    const Fields drama{
        {"weeks", ""}, {"week2p3tues", "DRAMA"}, {"week2p3tuesroom", "B12"}, {"colour51", "16"}};
    EXPECT_TRUE(demo.post(save, with(emptyTimetable(), drama)).isAccepted());
    for (const Fields &bad : {Fields{{"colour84", "17"}}, {{"lessons", "7"}}, {{"userid", amira.userid}}})
        EXPECT_FALSE(demo.post(save, with(emptyTimetable(), bad)).isAccepted());

    const ReplyList saved = timetable(demo);
    EXPECT_EQ(saved.size(), 271);
    // Three settings come first, then 84 lessons, 84 rooms and 84 colours. Index 50 is therefore
    // at 3 + 50 = 53, 87 + 50 = 137 and 171 + 50 = 221.
    EXPECT_EQ(at(saved, {0, 1, 2, 3, 53, 137, 221, 255, 270}),
              (QStringList{"2", "6", "1", "", "DRAMA", "B12", "16", "MATHS", "9"}));
    EXPECT_EQ(at(timetable(amira), {0, 1, 2, 53, 221}), (QStringList{"1", "5", "0", "", "1"}));
    EXPECT_FALSE(amira.post("/timetablegetb.php", {{"userid", "1"}, {"yeargroup", "10"}}).hasList());
}

} // namespace
