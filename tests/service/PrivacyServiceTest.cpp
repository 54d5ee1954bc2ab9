/*
 * Shows that one student can neither read nor change what belongs to another. The fixture seeds
 * B's records with marked texts, and a table of probes holds at least one request for each
 * endpoint. The test sends them without signing in, as A posing as B, and as A in A's own name;
 * after each it checks the refusal, looks for the marker in the reply and compares a fresh
 * snapshot of B's rows with the last. B's own tries come after all of A's, since they change and
 * delete the very rows that A's tries are aimed at.
 */
#include "SchoolFile.h"
#include "service/Endpoints.h"

#include <QBuffer>
#include <QImage>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

// Student B is the sample student. Student A is at another school, so that nothing of B's is A's by
// sharing a class. B is given a subject and a class of their own, whose every text holds a marker.
namespace {

// This must stay out of everything that A may rightly read, or an allowed reply would count as a
// leak.
const QString Marker = "ZQX";
const QString Secret = "ZQXSECRET";
const QString B = "1";
const QString BName = "DEMO";
// Stands for the number or the name of the student that a request is about.
const QString Id = "@id";
const QString Name = "@name";

// The fixture splits this at each semicolon that ends a line, so a statement has to end that way
// and no text may hold a semicolon followed by a line break. Subject 9150 and class 50 have fixed
// ids so that later rows can refer to them. The map ZQXDRAFT has no picture yet: it is the one
// that the upload probe is aimed at, while ZQXMAP has the picture that the GET probe asks for.
constexpr auto SeedB = R"(
INSERT INTO subjects (id, student_id, name) VALUES (9150, 1, 'ZQXSECRET');
INSERT INTO enrolments (subject_id, yeargroup, class) VALUES (9150, 10, 'ZQXCLASS');
INSERT INTO grades VALUES (9150, 10, 1, 'ZQX', 0);
INSERT INTO targets (subject_id, text) VALUES (9150, 'ZQX target');
INSERT INTO homework (student_id, subject, task, due_day, due_month, due_on)
    VALUES (1, 'ZQX', 'ZQX task', '01', '01', '2000-01-01');
INSERT INTO important_dates (student_id, event, shown_date, sort_date)
    VALUES (1, 'ZQX DAY', '01/01/00', '00/01/01');
INSERT INTO homework_grades VALUES (9150, 10, 1, 'ZQX');
INSERT INTO websites (subject_id, yeargroup, title, address)
    VALUES (9150, 10, 'ZQX site', 'https://zqx.example');
REPLACE INTO tutor_records VALUES (1, '99', '1', '2', '3', '4', '5', 'ZQX AMBITION');
INSERT INTO triumphs (student_id, text) VALUES (1, 'ZQX triumph');
REPLACE INTO lessons VALUES (1, 1, 'ZQX', 'ZQX', 2);
INSERT INTO revision_cards (subject_id, yeargroup, class, question, answer)
    VALUES (9150, 10, 'ZQXCLASS', 'ZQX question', 'ZQX answer');
INSERT INTO mind_maps (subject_id, yeargroup, class, title, stem, picture)
    VALUES (9150, 10, 'ZQXCLASS', 'ZQX map', 'maps/ZQXMAP', @jpeg),
           (9150, 10, 'ZQXCLASS', 'ZQX draft', 'maps/ZQXDRAFT', NULL);
INSERT INTO classes (id, centre, yeargroup, subject, class) VALUES (50, '12345', 10, 'ZQXSECRET', 'ZQXCLASS');
INSERT INTO forums VALUES (50, 50, 'ZQX forum', 'ZQX teacher', 'ZQX question?');
INSERT INTO forum_posts (forum_id, student_id, text) VALUES (50, 1, 'ZQX post');
INSERT INTO quizzes VALUES (50, 50, 'ZQX quiz');
INSERT INTO quiz_cards VALUES (50, 1, 'ZQX card', 'ZQXRIGHT', 'ZQXW1', 'ZQXW2', 'ZQXW3');
INSERT INTO quiz_answers VALUES (1, 50, 1, 'ZQXRIGHT', 1);
INSERT INTO skills_tests VALUES (50, 50, 'ZQX test');
INSERT INTO skills VALUES (50, 1, 'ZQX skill');
INSERT INTO skill_marks VALUES (1, 50, 1, 2);
INSERT INTO pad_answers (class_id, student_id, pad, answer) VALUES (50, 1, 'comment', 'ZQX comment');
INSERT INTO gap_reports (id, subject_id, analysis_id, www1) VALUES (9150, 9150, 1, 'ZQX well');
INSERT INTO gap_scores VALUES (9150, 1, 3);
)";

/// How the endpoint answers A, asking with their own number.
enum class ForA { Refused, Allowed };

struct Probe
{
    // The posted path, or "GET" for the probe that fetches a picture. With `raw` set, the request
    // is sent from there instead, and the path serves to match the probe with the endpoint list
    // and to label failures.
    QByteArray path;
    /// "userid" is `Id` unless given.
    Fields fields;
    /// Refused when the fields name something of B's. Allowed when they name nothing of anybody else's, so
    /// that A is answered about A.
    ForA forA = ForA::Refused;
    /// B may do the same, which shows that the fields are whole and that A is refused only for being A.
    bool bMay = true;
    /// B's own tries run in this order, so that those that take something of B's away come last.
    int bOrder = 0;
    /// For an upload or a picture.
    std::optional<HttpRequest> raw = {};
};

Fields secret(Fields more = {})
{
    more.insert({{"subject", Secret}, {"yeargroup", "10"}, {"classname", "ZQXCLASS"}});
    return more;
}

/// A subject that A takes too, so that only a number in the fields is B's.
Fields shared(Fields more)
{
    more.insert({{"subject", "MATHS"}, {"yeargroup", "10"}, {"classname", "10M1"}});
    return more;
}

// The count comes before the first number here, the other way round from `withPositions`, so that
// the usual first of 1 can be left out.
Fields numbered(Fields fields, const QString &stem, int count, int first = 1)
{
    return withPositions(std::move(fields), stem, first, count);
}

QByteArray smallJpeg()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QBuffer jpeg;
    picture.save(&jpeg, "jpeg");
    return jpeg.data();
}

HttpRequest upload(const QString &stem)
{
    return {HttpRequest::Method::Post, "/save_img.php?name=" + QUrl::toPercentEncoding(stem + ".jpeg"),
            "application/octet-stream", smallJpeg()};
}

QList<Probe> timetableProbes()
{
    Fields fields{{"weeks", "1"}, {"lessons", "5"}, {"weekend", "0"}};
    int number = 0;
    for (const char *week : {"1", "2"}) {
        for (const char *day : {"mon", "tues", "wed", "thurs", "fri", "sat", "sun"}) {
            for (const char *period : {"1", "2", "3", "4", "5", "6"}) {
                const QString field = QString("week%1p%2%3").arg(week, period, day);
                fields[field] = fields[field + "room"] = "";
                // The colours are numbered straight through, with periods fastest and weeks
                // slowest, so the order of the loops matters: week1p1tues comes seventh and takes
                // colour7, and the last of the 2 x 7 x 6 cells takes colour84.
                fields["colour" + QString::number(++number)] = "1";
            }
        }
    }
    return {{"/timetablegetb.php", {{"yeargroup", "10"}}, ForA::Allowed},
            {"/timetablesave.php", fields, ForA::Allowed}};
}

/// Every endpoint, tried with B's number, B's subject and class, and B's records and files.
QList<Probe> probes()
{
    Fields schedule{{"weekclip", "1"}};
    for (int slot = 1; slot <= 448; ++slot)
        schedule["picvalue" + QString::number(slot)] = "2";
    Fields homeworkRecord = secret();
    for (int cell = 1; cell <= 48; ++cell)
        homeworkRecord["currentgrade" + QString::number(cell)] = "B";
    // Row 1 alone names a subject. That name is what makes the request about B, and it brings the
    // cells i to viii with it; rows 2 to 14 are sent empty and without cells.
    Fields overview{{"yeargroup", "10"}, {"dataid1", Secret}, {"dataid1i", "A"}, {"dataid1viii", ""}};
    for (const char *box : {"ii", "iii", "iv", "v", "vi", "vii"})
        overview[QString("dataid1") + box] = "";
    for (int row = 2; row <= 14; ++row)
        overview["dataid" + QString::number(row)] = "";
    Fields skillMarks = secret({{"userid", Name}, {"testnumber", "50"}});
    for (int number = 1; number <= 8; ++number)
        skillMarks["testresult" + QString::number(number)] = "3";
    Fields activities;
    for (int number = 1; number <= 20; ++number)
        activities["extracurricularnumber" + QString::number(number)] = "1";
    const Fields grades{{"aut1", "A"}, {"aut2", ""}, {"spr1", ""},    {"spr2", ""},
                        {"sum1", ""},  {"sum2", ""}, {"target1", ""}, {"target2", ""}};
    Fields gradeRecord = secret(grades);

    // The order here is the order of A's tries, and of B's among equal `bOrder`. Deletions of
    // single records have 1, because other probes ask for the same record by its number; the
    // subject goes last with 2, because later probes could no longer find anything under its name.
    // The probes with `shared` name B's quiz or skills test through a subject that both students
    // take, so a check of the subject alone would let them through.
    QList<Probe> all{
        // Signing in and accounts are for anybody, and name nobody's data but their own.
        {"/loginspeedy.php",
         {{"logincentreid", "12345"}, {"loginuserid", BName}, {"loginpassword", "0000"}},
         ForA::Refused,
         false},
        {"/newaccount3.php",
         {{"newcentreid", "12345"},
          {"newuserid", BName},
          {"newpassword", "1234"},
          {"newemail", "a@mail.example"}},
         ForA::Refused,
         false},
        // Mails B, not the asker, a password that does not replace B's until B uses it.
        {"/resendemail.php", {{"newemail", "demo@school.example"}}, ForA::Allowed, false},
        {"/reminders.php", {}, ForA::Allowed},

        {"/subjectnamespeedy.php", numbered({{"yeargroup", "10"}}, "subjectnumber", 5, 0), ForA::Allowed},
        {"/addsubject.php",
         {{"addsubject", "NEWSUBJECT"}, {"addclass", "NEWCLASS"}, {"yearselected", "10"}},
         ForA::Allowed},
        {"/editsubjectsave.php",
         {{"oldsubject", Secret}, {"subject", ""}, {"classname", "ZQXCLASS"}, {"yearselected", "10"}}},
        {"/edittutorsave.php", {{"classname", "10RB"}}, ForA::Allowed},
        {"/delsubject.php", {{"subject", Secret}, {"yearselected", "10"}}, ForA::Refused, true, 2},
        // Taking B's name is refused, and B may save what they have.
        {"/checkprofile4.php",
         {{"idvalue", Id},
          {"updatecentreid", "12345"},
          {"userid", BName},
          {"updatepassword", LocalService::SamplePassword},
          {"updateyear", "10"}}},
        {"/retrieverecordg.php", secret()},
        {"/saverecord4.php", gradeRecord},
        {"/targetspeedy.php", numbered(secret(), "targetnumber", 5)},
        {"/targetachievedornot.php", secret({{"targetachieved", "1"}, {"targetvalue", "1"}})},
        {"/targetadd.php", secret({{"targetnumber", "Another"}})},
        {"/targetdelete.php", secret({{"delnumber", "1"}}), ForA::Refused, true, 1},

        {"/revisionscheduleb.php", {{"weekclip", "1"}, {"yeargroup", "10"}}, ForA::Allowed},
        {"/revisionschedulesaveb.php", schedule, ForA::Allowed},

        {"/feedbackabcdloginb.php", secret()},
        {"/feedbackwrittenloginb.php", secret()},
        {"/feedbackabcdwriteb.php", secret({{"choice", "A"}})},
        {"/feedbackwrittenwriteb.php", secret({{"choice", "A comment"}})},
        // B hears "not yet" until the race starts.
        {"/feedbackfastloginb.php", secret(), ForA::Refused, false},
        {"/feedbackfingergob.php", secret(), ForA::Refused, false},
        {"/skillstestgets2.php", numbered(secret(), "websitenumber", 8)},
        {"/skillstesttake2.php", secret({{"userid", Name}, {"testnumber", "50"}})},
        {"/skillstestsave.php", skillMarks},
        {"/quizzesgetc.php", numbered(secret(), "websitenumber", 8)},
        {"/quizcountc.php", secret({{"testname", "50"}})},
        {"/quizinfoc.php", secret({{"testname", "50"}, {"cardnumber", "1"}})},
        {"/quizsaveresponseb.php",
         secret({{"testname", "50"}, {"cardnumber", "1"}, {"answersent", "ZQXRIGHT"}})},
        // B's class's quiz and skills test are not B's MATHS class's either.
        {"/quizcountc.php", shared({{"testname", "50"}}), ForA::Refused, false},
        {"/quizinfoc.php", shared({{"testname", "50"}, {"cardnumber", "1"}}), ForA::Refused, false},
        {"/quizsaveresponseb.php",
         shared({{"testname", "50"}, {"cardnumber", "1"}, {"answersent", "ZQXRIGHT"}}), ForA::Refused, false},
        {"/skillstesttake2.php", shared({{"userid", Name}, {"testnumber", "50"}}), ForA::Refused, false},
        {"/forumget2.php", numbered(secret(), "datenumber", 8)},
        {"/forumstudentname.php", secret({{"choice", "50"}, {"studentnumber", "1"}})},
        {"/forumnew2.php", secret({{"choice", "50"}, {"answer", "Hello"}})},
        {"/rewardcollection.php", {}, ForA::Allowed},

        {"/gapget2.php", numbered(secret(), "datenumber", 8)},
        {"/gapindividualreport3.php", secret({{"studentid", Id}, {"gapnumber", "1"}})},
        {"/gapoverviewsave2.php", numbered(secret({{"gapnumber", "1"}}), "dataid", 40)},

        {"/revisionquestiond.php", secret({{"revisionnumber", "1"}})},
        {"/revisionadda.php", secret({{"revisionqu", "Q"}, {"revisionans", "A"}})},
        {"/revisionedit.php", secret({{"revisionedit", "1"}, {"revisionqu", "Q"}, {"revisionans", "A"}})},
        {"/revisiondelete.php", secret({{"delnumber", "1"}}), ForA::Refused, true, 1},
        {"/revisioncount.php", secret({{"cardchoice", "1"}})},
        {"/revisionmycard6.php", secret({{"cardchoice", "1"}, {"cardnumber", "1"}})},
        {"/revisioncardreport.php", secret({{"revisionqu", "ZQX question"}, {"revisionans", "ZQX answer"}})},
        {"/mindmaptotal.php", secret()},
        {"/mindmaptotal2a.php", secret()},
        {"/mindmaptotal2b.php", secret()},
        {"/mindmapname.php", secret({{"mindmapnumber", "1"}})},
        {"/mindmapname2a.php", secret({{"mindmapnumber", "1"}})},
        {"/mindmapname2b.php", secret({{"mindmapnumber", "1"}})},
        {"/mindmapfilename.php", secret({{"mindmapnumber", "1"}})},
        {"/mindmapfilename2a.php", secret({{"mindmapnumber", "1"}})},
        {"/mindmapfilename2b.php", secret({{"mindmapnumber", "1"}})},
        {"/savedpicturea.php", secret({{"titletext", "Mine"}})},
        {"/save_img.php", {}, ForA::Refused, true, 0, upload("maps/ZQXDRAFT")},
        {"/mindmapdelete.php", secret({{"mindmapnumber", "1"}}), ForA::Refused, true, 1},
        {"/mindmapreport.php", secret({{"revisionqu", "maps/ZQXMAP"}})},
        {"GET", {}, ForA::Refused, true, 0, HttpRequest{HttpRequest::Method::Get, "/maps/ZQXMAP.jpeg"}},

        {"/homeworknamed.php", numbered({}, "homeworknumber", 5), ForA::Allowed},
        {"/homeworknew.php",
         {{"subject", "ART"}, {"task", "Draw"}, {"dueday", "02"}, {"duemonth", "03"}},
         ForA::Allowed},
        {"/homeworktick.php", {{"homeworktick", "1"}}, ForA::Allowed},
        {"/homeworkdelete.php", {{"homeworknumber", "1"}}, ForA::Allowed, true, 1},
        {"/retrievehomeworkrecord.php", secret()},
        {"/savehomeworkrecord.php", homeworkRecord},
        {"/dategetc.php", numbered({}, "datenumber", 8), ForA::Allowed},
        {"/datenew.php",
         {{"dated", "02/03/27"}, {"dated2", "27/03/02"}, {"dateevent", "MY DAY"}},
         ForA::Allowed},
        {"/datedelete.php", {{"datenumber", "1"}}, ForA::Allowed, true, 1},
        // A's school has none under the name of B's subject.
        {"/websitesgetb.php", numbered(secret(), "websitenumber", 8), ForA::Allowed},
        {"/websitenew.php", secret({{"websitetitle", "Mine"}, {"websiteaddress", "https://mine.example"}})},
        {"/websitedelete.php", secret({{"delnumber", "1"}}), ForA::Refused, true, 1},
        {"/websitereport.php",
         secret({{"webtitle", "ZQX site"}, {"webaddress", "https://zqx.example"}, {"ownerid", B}})},

        {"/retrievetutorrecordd.php", {{"classname", "10RB"}}, ForA::Allowed},
        {"/updatetutorrecord3.php",
         {{"attendance", "90"},
          {"sanction1", "0"},
          {"sanction2", "0"},
          {"sanction3", "0"},
          {"sanction4", "0"},
          {"sanction5", "0"},
          {"ambitions", "MINE"}},
         ForA::Allowed},
        {"/interestingfact.php", {}, ForA::Allowed},
        {"/extracurricularticklist.php", {}, ForA::Allowed},
        {"/extracurricularupdate.php", activities, ForA::Allowed},
        {"/triumphauthorc.php", numbered({}, "targetnumber", 5), ForA::Allowed},
        {"/triumphadd.php", {{"targetnumber", "Mine"}}, ForA::Allowed},
        {"/triumphdelete.php", {{"delnumber", "1"}}, ForA::Allowed, true, 1},
        {"/dataretrievef.php", {{"yeargroup", "10"}, {"datanumber1", "1"}}, ForA::Allowed},
        {"/posaveall3.php", overview},
    };
    return all + timetableProbes();
}

bool isPublic(const QByteArray &path)
{
    return path == "/loginspeedy.php" || path == "/newaccount3.php" || path == "/resendemail.php";
}

bool isRefused(const HttpResult &result)
{
    // An endpoint can refuse in two ways: with an HTTP failure, or with an ordinary reply whose
    // status is "false". Both count here, so a test for 403 has to look at the HTTP status itself.
    return result.failure.has_value() || ReplyList(result.body).status() == "false";
}

/// Everything that is B's, and the classes' and school's own records, as text. What anybody else keeps,
/// and the sign-in cookies and races that anybody may start, are left out. So is a mailed password that B
/// has not used yet, which anybody may ask to be sent to B.
QStringList bsData(const LocalService &service)
{
    SchoolFile file(service);
    QStringList tables;
    // The names come from the database's own list, so a new table is compared without being added
    // here.
    for (QSqlQuery query = file.run("SELECT name FROM sqlite_master WHERE type = 'table'"); query.next();)
        tables << query.value(0).toString();
    tables.removeIf([](const QString &table) {
        return QStringList{"sign_ins", "classes", "races", "scripts"}.contains(table);
    });

    const QString bsSubjects = "(SELECT id FROM subjects WHERE student_id = " + B + ")";
    QStringList rows;
    for (const QString &table : tables) {
        const QSqlRecord record = file.run("SELECT * FROM " + table + " LIMIT 0").record();
        // The first match below ties a table's rows to B. One with a subject_id but no student_id
        // is read WHERE subject_id IN (SELECT id FROM subjects WHERE student_id = 1). One with
        // none of these columns is read whole, so a change there counts whoever it concerns. A
        // table that holds other students' rows under a new kind of column needs a branch here, or
        // A's own saves would be taken for changes to B's data.
        QString where;
        if (table == "students")
            where = "id = " + B;
        else if (record.contains("student_id"))
            where = "student_id = " + B;
        else if (record.contains("subject_id"))
            where = "subject_id IN " + bsSubjects;
        else if (record.contains("report_id"))
            where = "report_id IN (SELECT id FROM gap_reports WHERE subject_id IN " + bsSubjects + ")";
        for (QSqlQuery query =
                 file.run("SELECT * FROM " + table + (where.isEmpty() ? "" : " WHERE " + where));
             query.next();) {
            QStringList values{table};
            for (int column = 0; column < record.count(); ++column) {
                // A picture is compared by its bytes, written as hex. toString() would read them
                // as UTF-8 text, which could make two different pictures look alike.
                const QVariant value = query.value(column);
                if (record.fieldName(column) != "fresh_password_hash")
                    values << (value.typeId() == QMetaType::QByteArray ? value.toByteArray().toHex()
                                                                       : value.toString());
            }
            rows << values.join(u'|');
        }
    }
    // Without ORDER BY, SQLite promises no order, and the snapshots are compared as lists.
    rows.sort();
    return rows;
}

/// The rows that have gone, each after a "-", and those that have come, after a "+".
QStringList changes(const QStringList &before, const QStringList &after)
{
    if (before == after)
        return {};
    // An altered row shows up twice, with its old text after "-" and its new text after "+". The
    // sets have no fixed order, so neither has the list.
    const QSet<QString> was(before.cbegin(), before.cend());
    const QSet<QString> is(after.cbegin(), after.cend());
    QStringList changed;
    for (const QString &row : was - is)
        changed << "-" + row;
    for (const QString &row : is - was)
        changed << "+" + row;
    return changed;
}

struct PrivacyServiceTest : testing::Test
{
    PrivacyServiceTest()
    {
        service.restart([this] {
            // Opened for writing, and closed again when the function returns and `file` goes out
            // of scope.
            SchoolFile file(service, false);
            // Writes the picture as an SQL blob literal, x'...' in hex, since the statements are
            // run as plain text with no bound values.
            const QString seed = QString(SeedB).replace("@jpeg", "x'" + smallJpeg().toHex() + "'");
            for (const QString &statement : seed.split(";\n", Qt::SkipEmptyParts)) {
                if (!statement.trimmed().isEmpty())
                    file.run(statement);
            }
        });
    }

    /// Sends the probe about the student with that number and name, with only the fields that name the
    /// student if `bare`.
    static HttpResult send(ServiceClient &client, const Probe &probe, const QString &id, const QString &name,
                           bool bare = false)
    {
        // Sent as it stands: an upload or a picture has no field to hold `id` or `name`, and
        // `bare` makes no difference to it.
        if (probe.raw)
            return client.send(*probe.raw);
        Fields fields = probe.fields;
        // This keeps a userid that the probe gives itself, such as `Name` for a skills test.
        fields.try_emplace("userid", Id);
        // This has to come before the placeholders are filled in, since it knows the fields that
        // name the student by their placeholder. For /gapindividualreport3.php, userid and
        // studentid stay, while gapnumber, subject, yeargroup and classname go.
        if (bare)
            std::erase_if(fields,
                          [](const auto &field) { return field.second != Id && field.second != Name; });
        for (auto &[field, value] : fields)
            value = value == Id ? id : value == Name ? name : value;
        return client.send(
            {HttpRequest::Method::Post, probe.path, "application/x-www-form-urlencoded", formOf(fields)});
    }

    LocalService service;
};

TEST_F(PrivacyServiceTest, NoStudentReadsOrChangesAnothersData)
{
    QList<Probe> table = probes();
    school::Endpoints endpoints = school::allEndpoints(std::chrono::milliseconds(0));
    QStringList paths = endpoints.posts.keys();
    if (endpoints.get)
        paths << "GET";
    // A new endpoint fails here until it has a probe, so none can go untested.
    for (const QString &path : paths) {
        EXPECT_TRUE(
            std::any_of(table.cbegin(), table.cend(), [&](const Probe &probe) { return probe.path == path; }))
            << path.toStdString() << " has no probe";
    }
    // The other way round: a probe of a mistyped path might be counted as refused without having
    // tested anything.
    for (const Probe &probe : table)
        EXPECT_TRUE(paths.contains(QString(probe.path))) << probe.path.toStdString() << " is no endpoint";

    ServiceClient nobody(service);
    ServiceClient a(service, "ERIN", "54321");
    ServiceClient b(service, BName);
    const QStringList before = bsData(service);
    // An empty snapshot would make the comparisons below pass without proving anything, so the
    // test stops here if there is too little to compare.
    ASSERT_GT(before.size(), 100);
    // Each change is told once.
    QStringList unchanged = before;

    for (const Probe &probe : table) {
        SCOPED_TRACE(probe.path.toStdString());
        const bool anybody = isPublic(probe.path);
        // An upload or a picture is the signed-in student's by the cookie alone.
        const bool namesTheStudent = !anybody && !probe.raw;
        // What each try should come to. /targetspeedy.php names B's subject, so all four are
        // refused, the first three with 403. /reminders.php is `Allowed`: the first three are
        // refused with 403, and A asking as A is answered. /resendemail.php is public and
        // `Allowed`, so whoever asks is answered, no 403 is called for, and the bare try is left
        // out. An upload is refused each time, but 403 is called for only when nobody is signed
        // in.
        const struct
        {
            const char *who;
            ServiceClient &client;
            QString id;
            QString name;
            bool refused;
            /// Refused with 403 before anything else is read, whatever else the request holds.
            bool forbidden;
            // Leaves out the other fields, so that a 403 shows that the student was checked before
            // the missing fields were noticed.
            bool bare = false;
        } tries[] = {
            {"nobody, as B", nobody, B, BName, !anybody || probe.forA == ForA::Refused, !anybody},
            {"A, as B", a, B, BName, !anybody || probe.forA == ForA::Refused, namesTheStudent},
            {"A, as B, with nothing else", a, B, BName, true, true, true},
            {"A, as A", a, a.userid, "ERIN", probe.forA == ForA::Refused, false},
        };
        for (const auto &attempt : tries) {
            if (attempt.bare && !namesTheStudent)
                continue;
            SCOPED_TRACE(attempt.who);
            const HttpResult result = send(attempt.client, probe, attempt.id, attempt.name, attempt.bare);
            EXPECT_EQ(isRefused(result), attempt.refused) << result.body.left(200).toStdString();
            if (attempt.forbidden) {
                EXPECT_EQ(result.status, HttpStatus::Forbidden) << result.body.left(200).toStdString();
            }
            // This holds for accepted tries too: what A gets in A's own name must not contain B's
            // texts either. Decoding first keeps percent-encoding from hiding the marker.
            EXPECT_FALSE(QUrl::fromPercentEncoding(result.body).contains(Marker))
                << result.body.left(200).toStdString();
            const QStringList now = bsData(service);
            // Checked after accepted tries as well, which shows that A's own saving and deleting
            // leaves B's rows alone. A failure prints the rows that went and came.
            EXPECT_EQ(changes(unchanged, now), QStringList());
            unchanged = now;
        }
    }

    // Sorted only now that A's tries are over. The sort is stable, so probes of equal `bOrder`
    // keep the order of the table. Target 1, for example, is marked as achieved with order 0 and
    // deleted with order 1.
    std::stable_sort(table.begin(), table.end(),
                     [](const Probe &one, const Probe &other) { return one.bOrder < other.bOrder; });
    for (const Probe &probe : table) {
        if (probe.bMay) {
            const HttpResult result = send(b, probe, B, BName);
            EXPECT_FALSE(isRefused(result)) << probe.path.toStdString() << " refuses B too";
        }
    }
    // Proves that the snapshots do see changes; otherwise the comparisons for A would pass
    // whatever was done.
    EXPECT_NE(bsData(service), before) << "B's own tries changed nothing";
}

} // namespace
