#include "Endpoints.h"
#include "Secrets.h"

#include <QDate>

#include <map>

namespace school {

namespace {

constexpr int ReminderRows = 8;

void mailPassword(const Call &call, const Row &account, const QString &password)
{
    call.outbox.send(
        account[2], "Your Student Planner password",
        QString("Centre number: %1\nUser name: %2\nPassword: %3").arg(account[0], account[1], password));
}

Answer signIn(Call &call)
{
    enum { Id, Yeargroup, Blocked, PasswordHash, FreshHash };
    const Row student = required(
        call.database.row("SELECT id, yeargroup, blocked, password_hash, fresh_password_hash FROM students "
                          "WHERE centre = ? AND name = ?",
                          {call.text("logincentreid"), call.text("loginuserid")}));

    const QString password = call.text("loginpassword");
    if (!passwordMatches(password, student[PasswordHash])) {
        require(passwordMatches(password, student[FreshHash]));
        call.database.run(
            "UPDATE students SET password_hash = fresh_password_hash, fresh_password_hash = '' WHERE id = ?",
            {student[Id]});
    }
    if (student[Blocked] == "1")
        return Answer::status("false2");

    const QByteArray token = randomToken(40).toLatin1();
    call.database.run("INSERT INTO sign_ins (token_digest, student_id) VALUES (?, ?)",
                      {tokenDigest(token), student[Id]});
    Answer answer = Answer::status(student[Id] + ',' + student[Yeargroup]);
    answer.cookie = SignInCookie + '=' + token;
    return answer;
}

Answer createAccount(Call &call)
{
    const Row account{call.code("newcentreid"), call.code("newuserid"),
                      call.matching("newemail", R"([^@\s]{1,64}@[^@\s]{1,180})")};
    const QString password = call.code("newpassword");
    require(!call.database.row("SELECT 1 FROM blocked_addresses WHERE email = ?", {account[2]}));
    require(!call.database.row("SELECT 1 FROM students WHERE (centre = ? AND name = ?) OR email = ?",
                               {account[0], account[1], account[2]}));

    const int id =
        call.database.insert("INSERT INTO students (centre, name, email, password_hash) VALUES (?, ?, ?, ?)",
                             {account[0], account[1], account[2], hashPassword(password)});
    call.database.run("INSERT INTO subjects (student_id, name) VALUES (?, 'TUTOR')", {id});
    mailPassword(call, account, password);
    return Answer::status(id);
}

/// Anyone can ask for a reminder, so the old password goes on working until the fresh one is used.
Answer remindOfPassword(Call &call)
{
    const Row account = required(call.database.row("SELECT centre, name, email FROM students WHERE email = ?",
                                                   {call.text("newemail")}));
    const QString password = randomToken(8);
    call.database.run("UPDATE students SET fresh_password_hash = ? WHERE email = ?",
                      {hashPassword(password), account[2]});
    mailPassword(call, account, password);
    return Answer::accepted();
}

/// Homework still to do and dates still to come, the earliest first.
Answer reminders(Call &call)
{
    const int student = call.student().id;
    const QDate today = QDate::currentDate();
    std::multimap<QDate, Row> due;

    for (const Row &homework : call.database.rows(
             "SELECT due_on, due_day || '/' || due_month, subject || ': ' || task FROM homework "
             "WHERE student_id = ? AND NOT done",
             {student})) {
        due.emplace(QDate::fromString(homework[0], Qt::ISODate), homework.mid(1));
    }
    for (const Row &date :
         call.database.rows("SELECT sort_date, substr(shown_date, 1, 5), event FROM important_dates "
                            "WHERE student_id = ? AND sort_date >= ?",
                            {student, today.toString("yy/MM/dd")})) {
        const QStringList pieces = date[0].split(u'/');
        due.emplace(QDate(2000 + pieces[0].toInt(), pieces[1].toInt(), 1).addDays(pieces[2].toInt() - 1),
                    date.mid(1));
    }

    QList<Row> rows;
    for (const auto &[date, row] : due)
        rows.append(row);
    rows.resize(ReminderRows, {"0", ""});
    return Answer::list(columns(rows));
}

} // namespace

void addSignInEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/loginspeedy.php", signIn},
        {"/newaccount3.php", createAccount},
        {"/resendemail.php", remindOfPassword},
        {"/reminders.php", reminders},
    });
}

} // namespace school
