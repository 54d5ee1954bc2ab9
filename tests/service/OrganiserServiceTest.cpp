/*
 * Posts to the organiser's homework, date, website and grade pages as different students and
 * checks the replies. Replies are flat lists, so the expectations pick out values by index, with a
 * fixed number of values per entry. The field sets at the top are valid requests, and with()
 * derives variants from them by changing one field. Entries are addressed by their position in the
 * student's list, so the order of the posts within a test matters.
 */
#include "support/LocalService.h"

#include <QDate>

namespace {

// Works on a copy, so the shared constants stay as they are. A field already present is
// overwritten, a new one is added.
Fields with(Fields fields, const QString &field, const QString &value)
{
    fields[field] = value;
    return fields;
}

Fields homeworkDueIn(int days, const QString &subject)
{
    // Only day and month are sent, so a request does not say which year is meant. Negative days
    // give a date in the past.
    const QDate due = QDate::currentDate().addDays(days);
    return {{"subject", subject},
            {"task", "Read"},
            {"dueday", due.toString("dd")},
            {"duemonth", due.toString("MM")}};
}

Fields gradesWith(const QString &last)
{
    // Fills all 48 grade cells and then overwrites the last, so a test can tell whether the end of
    // the list was saved too.
    Fields fields = withPositions({{"subject", "MATHS"}, {"yeargroup", "10"}}, "currentgrade", 1, 48);
    return with(fields, "currentgrade48", last);
}

const Fields Maths{{"subject", "MATHS"}, {"yeargroup", "10"}};
// Both fields give the same date, the second with the year first. February has no 31st, yet the
// date is accepted and listed as typed.
const Fields NewDate{{"dateevent", "TRIP"}, {"dated", "31/02/98"}, {"dated2", "98/02/31"}};
const Fields NewWebsite{
    {"subject", "MATHS"}, {"yeargroup", "10"}, {"websitetitle", "Sums"}, {"websiteaddress", "a.example"}};

ReplyList websitesOf(ServiceClient &student)
{
    return student.post("/websitesgetb.php", withPositions(Maths, "websitenumber", 1, 8));
}

struct OrganiserServiceTest : testing::Test
{
    // GoogleTest builds a new fixture for each test, so no entries carry over. The service is
    // declared first because the client is constructed from it.
    LocalService service;
    ServiceClient amira{service, "AMIRA"};
};

TEST_F(OrganiserServiceTest, ListsHomeworkAndDatesSoonestFirstAndRemindsOfWhatIsOpen)
{
    // Between them these cross a new year on almost any day.
    for (const auto &[days, subject] : {std::pair{170, "LATER"}, {-170, "OVERDUE"}, {1, "SOON"}, {2, "GONE"}})
        amira.post("/homeworknew.php", homeworkDueIn(days, subject));
    // Positions follow the due date, not the order of entry: OVERDUE, SOON, GONE, LATER. Position
    // 3 is therefore GONE, and LATER moves up into its place.
    amira.post("/homeworkdelete.php", {{"homeworknumber", "3"}});
    // A tick toggles. OVERDUE is ticked once and ends as 1; SOON is ticked twice and is back at 0.
    for (const char *position : {"1", "2", "2"})
        amira.post("/homeworktick.php", {{"homeworktick", position}});
    const ReplyList homework = amira.post("/homeworknamed.php", withPositions({}, "homeworknumber", 1, 5));
    // Each homework takes five values, the fifth being its tick. Five positions fill indexes 0 to
    // 24, and index 25 holds the number of entries, 3.
    EXPECT_EQ((QStringList{homework[0], homework[4], homework[5], homework[9], homework[10], homework[25]}),
              (QStringList{"OVERDUE", "1", "SOON", "0", "LATER", "3"}));

    amira.post("/datenew.php", NewDate);
    amira.post("/datenew.php", {{"dateevent", "PAST"}, {"dated", "31/12/15"}, {"dated2", "15/12/31"}});
    const ReplyList dates = amira.post("/dategetc.php", withPositions({}, "datenumber", 1, 8));
    // Two values per date, so eight positions fill 0 to 15 and the count follows at 16.
    EXPECT_EQ((QStringList{dates[1], dates[2], dates[16]}), (QStringList{"PAST", "31/02/98", "2"}));

    const ReplyList reminders = amira.post("/reminders.php", {});
    // The ticked homework and the past date are missing. Open homework comes before dates, and the
    // empty value shows that nothing follows.
    EXPECT_EQ((QStringList{reminders[1], reminders[3], reminders[5], reminders[7]}),
              (QStringList{"SOON: Read", "LATER: Read", "TRIP", ""}));
}

TEST_F(OrganiserServiceTest, SharesWebsitesWithinTheSchoolAndLetsOnlyTheOwnerDelete)
{
    ServiceClient ben(service, "BEN");
    ServiceClient erin(service, "ERIN", "54321");
    amira.post("/websitenew.php", NewWebsite);
    ben.post("/websitenew.php", with(NewWebsite, "websitetitle", "Newer"));
    EXPECT_EQ(websitesOf(amira)[0], "Sums") << "A classmate's website does not move her own";
    EXPECT_EQ(websitesOf(amira)[24], "12");
    EXPECT_EQ(websitesOf(erin)[24], "1");

    // Both students send the same report, so the different answers depend on who is asking.
    const Fields report{
        {"subject", "MATHS"}, {"webtitle", "Sums"}, {"webaddress", "a.example"}, {"ownerid", "2"}};
    EXPECT_TRUE(ben.post("/websitereport.php", report).isAccepted());
    EXPECT_FALSE(erin.post("/websitereport.php", report).isAccepted());

    // The refused deletion comes first, while her own website is still there to be deleted at
    // position 1.
    EXPECT_FALSE(amira.post("/websitedelete.php", with(Maths, "delnumber", "4")).isAccepted());
    EXPECT_TRUE(amira.post("/websitedelete.php", with(Maths, "delnumber", "1")).isAccepted());
    EXPECT_EQ(websitesOf(ben)[24], "11");
}

TEST_F(OrganiserServiceTest, KeepsAHomeworkRecordForEachSubjectAndYear)
{
    amira.post("/savehomeworkrecord.php", gradesWith("A*"));
    // Changes the first cell to a valid grade and the last to one with a comma. The first cell
    // must still read 1 afterwards, which shows that a save is stored whole or not at all.
    amira.post("/savehomeworkrecord.php", with(gradesWith("A,B"), "currentgrade1", "G"));
    const ReplyList record = amira.post("/retrievehomeworkrecord.php", Maths);
    EXPECT_EQ(record[0] + record[47], "1A*") << "A refused save changes no cell";
    EXPECT_EQ(amira.post("/retrievehomeworkrecord.php", with(Maths, "yeargroup", "11"))[47], "");
    EXPECT_EQ(amira.post("/retrievehomeworkrecord.php", with(Maths, "subject", "ART"))[47], "");
}

TEST_F(OrganiserServiceTest, RefusesBadFieldsAndOtherStudentsEntries)
{
    // No homework is ever stored in this test, so ticking position 1 finds no entry. The cases
    // with a userid name another student than the one signed in.
    const std::vector<std::pair<QByteArray, Fields>> cases{
        {"/homeworknew.php", with(homeworkDueIn(1, "ART"), "duemonth", "13")},
        {"/homeworknew.php", homeworkDueIn(1, "")},
        {"/datenew.php", with(NewDate, "dated2", "98")},
        {"/datenew.php", with(NewDate, "dateevent", "A,B")},
        {"/websitenew.php", with(NewWebsite, "websiteaddress", "a,b")},
        {"/websitenew.php", with(NewWebsite, "yeargroup", "11")},
        {"/websitesgetb.php", withPositions(with(Maths, "yeargroup", "11"), "websitenumber", 1, 8)},
        {"/homeworktick.php", {{"homeworktick", "1"}}},
        {"/homeworkdelete.php", {{"userid", "1"}, {"homeworknumber", "1"}}},
        {"/datedelete.php", {{"userid", "1"}, {"datenumber", "1"}}},
        {"/retrievehomeworkrecord.php", with(Maths, "userid", "1")},
    };
    for (const auto &[path, fields] : cases) {
        const ReplyList reply = amira.post(path, fields);
        // Checks both forms of success, since some of these pages answer with an acceptance and
        // others with a list.
        EXPECT_FALSE(reply.isAccepted() || reply.hasList()) << path.toStdString();
    }
}

} // namespace
