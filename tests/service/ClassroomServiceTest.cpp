/*
 * Sends requests to a local service as different students and checks what it stores, whom it
 * answers and how it keeps their results apart. The fixture starts a new service for each test, so
 * earlier posts count within one test and their order matters there. Checks go by the status or
 * the values of the reply, and read the database directly where no student's request would show
 * the result.
 */
#include "support/LocalService.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QByteArray Wait = "/feedbackfastloginb.php";
const QByteArray Press = "/feedbackfingergob.php";
const Fields Maths{{"subject", "MATHS"}};

Fields maths(Fields fields)
{
    // Inserting leaves an existing key alone, so a subject already among the fields would be kept.
    fields.insert(Maths.begin(), Maths.end());
    return fields;
}

Fields marksFor(const QString &name, const QString &test, const QString &marks)
{
    Fields fields = maths({{"userid", name}, {"testnumber", test}});
    // Each character becomes one numbered mark: "120" gives testresult1 = 1, testresult2 = 2 and
    // testresult3 = 0. An empty text adds no marks and just names the student and the test.
    for (int index = 0; index < marks.size(); ++index)
        fields[QString("testresult%1").arg(index + 1)] = marks[index];
    return fields;
}

struct ClassroomServiceTest : testing::Test
{
    /// The first column of a query, for what only a teacher could ask to see.
    QStringList stored(const QString &sql) const
    {
        QStringList values;
        {
            // The inner scope ends the query and the connection object before removeDatabase,
            // which must not be called while either is still in use.
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "school");
            database.setDatabaseName(service.folder() + "/school.db");
            database.open();
            for (QSqlQuery query(sql, database); query.next();)
                values.append(query.value(0).toString());
        }
        QSqlDatabase::removeDatabase("school");
        return values;
    }

    // The service is declared before the client, because members are built in this order and the
    // client needs it.
    LocalService service;
    ServiceClient demo{service, "DEMO"};
};

TEST_F(ClassroomServiceTest, StoresPadAndQuizAnswers)
{
    EXPECT_TRUE(demo.post("/feedbackabcdloginb.php", {{"subject", "TUTOR"}}).isAccepted());
    EXPECT_FALSE(demo.post("/feedbackwrittenloginb.php", {{"subject", "LATIN"}}).isAccepted());
    for (const char *letter : {"C", "E", ""})
        demo.post("/feedbackabcdwriteb.php", maths({{"choice", letter}}));
    demo.post("/feedbackwrittenwriteb.php", maths({{"choice", "Fine, it's 1+1"}}));
    // Of the three letters just C is stored. The written answer keeps its comma, apostrophe and
    // plus sign as typed.
    EXPECT_EQ(stored("SELECT answer FROM pad_answers"), (QStringList{"C", "Fine, it's 1+1"}));

    for (const auto &[card, answer] : {std::pair{"1", "X = 3"}, {"1", "X = 5"}, {"2", "X = 7"}, {"4", "X"}}) {
        demo.post("/quizsaveresponseb.php",
                  maths({{"testname", "2"}, {"cardnumber", card}, {"answersent", answer}}));
    }
    // Four posts leave two rows, the first marked right and the second wrong, so a post does not
    // always add a row.
    EXPECT_EQ(stored("SELECT is_right FROM quiz_answers ORDER BY number"), (QStringList{"1", "0"}));
}

TEST_F(ClassroomServiceTest, ARaceStartsAfterAWaitAndHasOneWinner)
{
    ServiceClient amira(service, "AMIRA");
    EXPECT_FALSE(demo.post(Press, Maths).isAccepted()) << "No race has started";

    QElapsedTimer held;
    held.start();
    // The first wait is held for at least 200 ms and ends with "false". The wait that follows
    // finds the race started, and the first press after it wins.
    EXPECT_EQ(amira.post(Wait, Maths).status(), "false");
    EXPECT_GE(held.elapsed(), 200);

    EXPECT_TRUE(demo.post(Wait, Maths).isAccepted());
    EXPECT_TRUE(demo.post(Press, Maths).isAccepted());
    EXPECT_TRUE(amira.post(Wait, Maths).isAccepted()) << "She was waiting, so she hears of it";
    EXPECT_EQ(amira.post(Press, Maths).status(), "false");
    EXPECT_TRUE(demo.post(Press, Maths).isAccepted()) << "A repeated press keeps its result";

    EXPECT_EQ(amira.post(Wait, Maths).status(), "false") << "The next race has its own wait";
    EXPECT_TRUE(amira.post(Wait, Maths).isAccepted());
    EXPECT_TRUE(amira.post(Press, Maths).isAccepted());
}

TEST_F(ClassroomServiceTest, MarksAreEachStudentsOwnAndCompleteATestOnceAllAreGiven)
{
    const auto completed = [](ServiceClient &student) {
        return student.post("/skillstestgets2.php", withPositions(Maths, "websitenumber", 9, 8))[16];
    };
    // The third mark is 0, which counts as not given, and the 3s after it do not make up for it.
    // The next post supplies that mark and completes the test, after which further marks are
    // refused.
    demo.post("/skillstestsave.php", marksFor("DEMO", "9", "12033333"));
    EXPECT_EQ(completed(demo), "0");
    demo.post("/skillstestsave.php", marksFor("DEMO", "9", "12300000"));
    EXPECT_EQ(completed(demo), "1");
    EXPECT_FALSE(demo.post("/skillstestsave.php", marksFor("DEMO", "9", "33400000")).isAccepted());

    ServiceClient amira(service, "AMIRA");
    // She posts under another student's name. The refusal must leave both sheets as they were.
    EXPECT_FALSE(amira.post("/skillstestsave.php", marksFor("DEMO", "9", "33300000")).isAccepted());
    EXPECT_EQ(completed(amira), "0");
    EXPECT_EQ(amira.post("/skillstesttake2.php", marksFor("AMIRA", "9", ""))[1], "0");

    const ReplyList sheet = demo.post("/skillstesttake2.php", marksFor("DEMO", "9", ""));
    EXPECT_EQ(sheet.size(), 16);
    // The marks are at the odd places of the sheet. The first four read 1, 2, 3 and 0, so the
    // refused posts have changed nothing.
    EXPECT_EQ(sheet[1] + sheet[3] + sheet[5] + sheet[7], "1230");
}

TEST_F(ClassroomServiceTest, AClassIsClosedToEverybodyOutsideIt)
{
    const std::map<QByteArray, Fields> requests{
        {"/quizcountc.php", maths({{"testname", "1"}})},
        {"/quizinfoc.php", maths({{"testname", "1"}, {"cardnumber", "1"}})},
        {"/quizsaveresponseb.php", maths({{"testname", "1"}, {"cardnumber", "1"}, {"answersent", "12"}})},
        {"/forumstudentname.php", {{"choice", "1"}, {"studentnumber", "1"}}},
        {"/forumnew2.php", {{"choice", "1"}, {"answer", "Hello"}}},
    };
    ServiceClient erin(service, "ERIN", "54321");
    // The pair is copied, so fields can be added for each request while the map stays constant.
    for (auto [path, fields] : requests) {
        SCOPED_TRACE(path.data());
        fields.insert({{"centreid", "12345"}, {"classname", "10M1"}});
        // The member asks first. That shows the request itself is valid, so the "false" for the
        // outsider comes from the class.
        EXPECT_NE(demo.post(path, fields).status(), "false");
        EXPECT_EQ(erin.post(path, fields).status(), "false");
        fields["userid"] = demo.userid;
        // Using another student's userid is answered differently from asking about a closed class:
        // the reply has no status at all, not even "false".
        EXPECT_FALSE(erin.post(path, fields).hasStatus());
    }
    EXPECT_EQ(erin.post("/skillstesttake2.php", marksFor("ERIN", "1", "")).status(), "false");
    EXPECT_EQ(erin.post("/forumget2.php", withPositions(Maths, "datenumber", 1, 8))[16], "0");
}

TEST_F(ClassroomServiceTest, RewardsCountOnlyWhatTheStudentHasDone)
{
    const ReplyList earned = demo.post("/rewardcollection.php", {});
    const ReplyList none = ServiceClient(service, "ERIN", "54321").post("/rewardcollection.php", {});
    // This one stops the test on failure, because the loop below reads nine entries.
    ASSERT_EQ(earned.size(), 9);
    for (int activity = 0; activity < 9; ++activity) {
        SCOPED_TRACE(activity);
        EXPECT_GT(earned.number(activity), 0);
        EXPECT_LT(none.number(activity).value(), earned.number(activity));
    }
}

} // namespace
