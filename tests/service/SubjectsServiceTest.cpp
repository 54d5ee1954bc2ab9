/*
 * Checks how the service keeps a student's subjects, grades, targets and profile, as the signed-in
 * student DEMO sees them. The fixture's helpers wrap one request each and return either the
 * reply's list or whether the change was accepted. Tests change something through a helper and
 * then read it back with another request, so a refusal is checked by its answer and often by what
 * is left unchanged. Replies are flat lists, in which a value is known by its position alone.
 */
#include "support/LocalService.h"

namespace {

// Joins the entries from first to first + count - 1, so joined(reply, 24, 7) covers 24 to 30.
// Empty entries stay visible as neighbouring commas.
QString joined(const ReplyList &reply, int first, int count)
{
    QStringList positions;
    for (int position = first; position < first + count; ++position)
        positions << reply[position];
    return positions.join(u',');
}

struct SubjectsServiceTest : testing::Test
{
    // Asks for five targets from number 1 on. The reply's last entry, at 20, is the number of
    // targets.
    ReplyList mathsTargets()
    {
        return demo.post("/targetspeedy.php", withPositions({{"subject", "MATHS"}}, "targetnumber", 1, 5));
    }

    /// The names and classes of five entries, then the number of subjects.
    QString listed(const QString &yeargroup, int first = 0)
    {
        // Five names, five classes and the count make the 11 entries. Position 0 is the tutor
        // group, which the count leaves out: three subjects from position 5 on go with a count of
        // 7.
        return joined(demo.post("/subjectnamespeedy.php",
                                withPositions({{"yeargroup", yeargroup}}, "subjectnumber", first, 5)),
                      0, 11);
    }

    ReplyList record(const QString &subject)
    {
        return demo.post("/retrieverecordg.php", {{"subject", subject}, {"yearselected", "10"}});
    }

    bool add(const QString &name, const QString &className, const QString &yeargroup = "10")
    {
        return demo
            .post("/addsubject.php",
                  {{"addsubject", name}, {"addclass", className}, {"yearselected", yeargroup}})
            .isAccepted();
    }

    bool edit(const QString &from, const QString &to, const QString &className)
    {
        return demo
            .post("/editsubjectsave.php",
                  {{"oldsubject", from}, {"subject", to}, {"classname", className}, {"yearselected", "10"}})
            .isAccepted();
    }

    bool remove(const QString &name, const QString &yeargroup = "10")
    {
        return demo.post("/delsubject.php", {{"subject", name}, {"yearselected", yeargroup}}).isAccepted();
    }

    // Sends the same grade for all eight boxes, so a box that differs afterwards was not written.
    bool saveEveryBox(const QString &subject, const QString &yeargroup, const QString &grade)
    {
        Fields fields{{"subject", subject}, {"yeargroup", yeargroup}};
        for (const char *box : {"aut1", "aut2", "spr1", "spr2", "sum1", "sum2", "target1", "target2"})
            fields[box] = grade;
        return demo.post("/saverecord4.php", fields).isAccepted();
    }

    LocalService service;
    ServiceClient demo{service, "DEMO"};
};

TEST_F(SubjectsServiceTest, ANameIsOnAYearsListOnceAndIsNeverTheTutorGroups)
{
    EXPECT_FALSE(add("MATHS", "10M2"));
    EXPECT_FALSE(add("TUTOR", "10T"));
    EXPECT_FALSE(add("A,B", "10T"));
    EXPECT_FALSE(edit("MATHS", "ART", "10M2"));
    EXPECT_FALSE(edit("MATHS", "TUTOR", "10M2"));
    EXPECT_FALSE(edit("TUTOR", "FORM", "10T"));
    EXPECT_FALSE(remove("TUTOR"));
    // The list is as it was at the start, so none of the seven refusals left half a change behind.
    EXPECT_EQ(listed("10"), "TUTOR,MATHS,ENGLISH,BIOLOGY,HISTORY,10RB,10M1,10E2,10B1,10H3,9");

    EXPECT_TRUE(add("ART", "9A2", "9"));
    EXPECT_TRUE(edit("MATHS", "SUMS", "10S1"));
    // An empty new name keeps the old one and changes just the class.
    EXPECT_TRUE(edit("ENGLISH", "", "10E9"));
    demo.post("/edittutorsave.php", {{"classname", "10XY"}});
    EXPECT_EQ(listed("10"), "TUTOR,SUMS,ENGLISH,BIOLOGY,HISTORY,10XY,10S1,10E9,10B1,10H3,9");
    // The new name SUMS shows in year 9 too, while the classes there, 9M1 and 9E2, are untouched
    // by the edits for year 10.
    EXPECT_EQ(listed("9", 1), "SUMS,ENGLISH,HISTORY,ART,,9M1,9E2,9H3,9A2,,4");
    // The grade that MATHS had has followed the subject to its new name.
    EXPECT_EQ(record("SUMS")[24], "C2");
}

TEST_F(SubjectsServiceTest, DeletingASubjectSparesOtherYearsAndWhatATeacherSet)
{
    add("DRAMA", "10D1");
    saveEveryBox("DRAMA", "9", "5A");
    saveEveryBox("DRAMA", "10", "B");
    for (const char *subject : {"DRAMA", "FRENCH", "ART"})
        EXPECT_TRUE(remove(subject));
    EXPECT_EQ(listed("10", 5), "PHYSICS,MUSIC,PE,,,10P2,10U1,10G4,,,7");
    EXPECT_FALSE(record("ART").hasList());

    // Adding the subjects again brings back to view what the deletion left in their records.
    add("DRAMA", "10D1");
    add("FRENCH", "10F1");
    // Entry 22 still has the grade of year 9, while 24, where the grades of year 10 begin, is
    // empty.
    EXPECT_EQ(joined(record("DRAMA"), 22, 3), "5A,,");
    EXPECT_EQ(joined(record("FRENCH"), 24, 7), "D2,D1,,,,,");
}

TEST_F(SubjectsServiceTest, SavingGradesPassesOverLockedBoxes)
{
    EXPECT_TRUE(saveEveryBox("MATHS", "10", "A*"));
    // One text that is no grade turns the whole request down, unlike a locked box, which is passed
    // over.
    EXPECT_FALSE(saveEveryBox("MATHS", "10", "top"));

    const ReplyList maths = record("MATHS");
    EXPECT_EQ(maths.size(), 113);
    // The first two boxes are locked and keep C2 and C1; the other five take the new grade.
    EXPECT_EQ(joined(maths, 24, 7), "C2,C1,A*,A*,A*,A*,A*");
    EXPECT_EQ(maths[56], "4B");
    // Three lock flags are set, as many as the entries checked above that kept their grades: 24,
    // 25 and 56.
    EXPECT_EQ(joined(maths, 81, 8), "1,1,1,0,0,0,0,0");
}

TEST_F(SubjectsServiceTest, AProfileChangesOnlyForItsOwnerAndOnlyToAFreeName)
{
    const auto change = [this](const QString &id, const QString &name, const QString &password) {
        return demo
            .post("/checkprofile4.php", {{"idvalue", id},
                                         {"updatecentreid", "12345"},
                                         {"userid", name},
                                         {"updatepassword", password},
                                         {"updateyear", "11"}})
            .isAccepted();
    };
    // DEMO's own id is 1. The next two cases use that id but a name already taken, then an empty
    // password.
    EXPECT_FALSE(change("2", "ROBIN", "NEW1"));
    EXPECT_FALSE(change("1", "AMIRA", "NEW1"));
    EXPECT_FALSE(change("1", "ROBIN", ""));
    // The old name and password still work and the year is still 10, so no part of the refused
    // changes was saved.
    EXPECT_EQ(ServiceClient(service).signIn("12345", "DEMO", LocalService::SamplePassword), "1,10");

    EXPECT_TRUE(change("1", "ROBIN", "NEW1"));
    EXPECT_EQ(ServiceClient(service).signIn("12345", "ROBIN", LocalService::SamplePassword), "false");
    EXPECT_EQ(ServiceClient(service).signIn("12345", "ROBIN", "NEW1"), "1,11");
}

TEST_F(SubjectsServiceTest, KeepsTargetsAndLetsOnlyTheStudentsOwnBeDeleted)
{
    // Number 1 exists but is not the student's own, and number 99 does not exist.
    EXPECT_FALSE(demo.post("/targetdelete.php", {{"subject", "MATHS"}, {"delnumber", "1"}}).isAccepted());
    EXPECT_FALSE(demo.post("/targetdelete.php", {{"subject", "MATHS"}, {"delnumber", "99"}}).isAccepted());
    demo.post("/targetadd.php", {{"subject", "MATHS"}, {"targetnumber", "Plain, comma"}});
    demo.post("/targetachievedornot.php",
              {{"subject", "MATHS"}, {"targetachieved", "1"}, {"targetvalue", "1"}});

    const ReplyList targets = mathsTargets();
    EXPECT_EQ(targets.size(), 21);
    // The comma travels encoded, as a plain one would split the text into two entries.
    EXPECT_EQ(targets.decoded(1), "Plain, comma");
    EXPECT_EQ(targets[15], "1");
    EXPECT_EQ(targets[20], "8");

    // The number refused at the start now means the target just added, so it can go and the count
    // falls from 8 to 7.
    EXPECT_TRUE(demo.post("/targetdelete.php", {{"subject", "MATHS"}, {"delnumber", "1"}}).isAccepted());
    EXPECT_EQ(mathsTargets()[20], "7");
}

} // namespace
