/*
 * Sends requests to a local service's PHP endpoints and checks the texts it answers to sign-ins,
 * new accounts and password mails. The fixture is built anew for each test, so a test starts with
 * its own service object and a client made without a student's name. Where a test needs a
 * signed-in student, it makes a second client with that name on the same service. Mails are read
 * back from the service.
 */
#include "support/LocalService.h"

#include <QDirIterator>

namespace {

struct SignInServiceTest : testing::Test
{
    // Stands before the client, which is built from it: members are initialised in this order.
    LocalService service;
    ServiceClient visitor{service};
};

TEST_F(SignInServiceTest, TellsWrongDetailsFromABlockedAccount)
{
    EXPECT_EQ(visitor.signIn("12345", "DEMO", "0000"), "false");
    // The quote would end a string in SQL pieced together from text; here it must count as part of
    // an unknown name.
    EXPECT_EQ(visitor.signIn("12345", "' OR 1 --", LocalService::SamplePassword), "false");
    EXPECT_EQ(visitor.signIn("12345", "BLOCKED", LocalService::SamplePassword), "false2");
    // The student's id, then the year group.
    EXPECT_EQ(visitor.signIn("12345", "DEMO", LocalService::SamplePassword), "1,10");
}

TEST_F(SignInServiceTest, AnswersOnlyTheStudentWhoseCookieItIs)
{
    const Fields aboutDemo{{"userid", "1"}};
    EXPECT_FALSE(visitor.post("/reminders.php", aboutDemo).hasList());
    EXPECT_FALSE(ServiceClient(service, "AMIRA").post("/reminders.php", aboutDemo).hasList());
    // Eight reminders with a date and a text each make 16 entries.
    EXPECT_EQ(ServiceClient(service, "DEMO").post("/reminders.php", aboutDemo).size(), 16);
}

TEST_F(SignInServiceTest, RefusesBadAccountsWithoutMailingAnything)
{
    // Each case below spoils one field of these, so the refusal can be put down to that field.
    const Fields good{{"newcentreid", "12345"},
                      {"newuserid", "SAM"},
                      {"newpassword", "1234"},
                      {"newemail", "sam@mail.example"}};
    for (const auto &[field, value] : {std::pair{"newuserid", "DEMO"},
                                       {"newuserid", "A,B"},
                                       {"newpassword", ""},
                                       {"newemail", "Demo@school.example"},
                                       {"newemail", "blocked@mail.example"},
                                       {"newemail", "sam@mail.example\nBcc: all"}}) {
        Fields bad = good;
        bad[field] = value;
        EXPECT_EQ(visitor.post("/newaccount3.php", bad).status(), "false") << value;
    }
    // Read before the accepted request below, so it speaks for the refusals alone.
    EXPECT_EQ(service.mailedPassword(), "");
    EXPECT_GT(visitor.post("/newaccount3.php", good).status().toInt(), 0);
}

TEST_F(SignInServiceTest, TheOldPasswordWorksUntilTheMailedOneIsUsed)
{
    EXPECT_EQ(visitor.post("/resendemail.php", {{"newemail", "nobody@school.example"}}).status(), "false");
    EXPECT_TRUE(visitor.post("/resendemail.php", {{"newemail", "demo@school.example"}}).isAccepted());
    const QString fresh = service.mailedPassword();

    // Tried before the mailed password, whose first use ends the old one.
    EXPECT_EQ(visitor.signIn("12345", "DEMO", LocalService::SamplePassword), "1,10");
    EXPECT_EQ(visitor.signIn("12345", "DEMO", fresh), "1,10");
    EXPECT_EQ(visitor.signIn("12345", "DEMO", LocalService::SamplePassword), "false");

    for (QDirIterator files(service.folder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        SCOPED_TRACE(file.fileName());
        file.open(QIODevice::ReadOnly);
        // Compares both ways: a mail must hold the new password in plain text, and no other file
        // may.
        EXPECT_EQ(file.readAll().contains(fresh.toUtf8()), file.fileName().endsWith(".eml"));
        EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    }
}

} // namespace
