#include "Attempts.h"
#include "Endpoints.h"
#include "Secrets.h"

#include <QDate>
#include <QDateTime>

#include <map>

namespace school {

namespace {

constexpr int ReminderRows = 8;

constexpr int TooManyTries = 429;

void mailPassword(const Call &call, const Row &account, const QString &password)
{
    call.outbox.send(
        account[2], "Your Student Planner password",
        QString("Centre number: %1\nUser name: %2\nPassword: %3").arg(account[0], account[1], password));
}

/// How long it takes to forget one of `count` tries allowed an hour. A large allowance forgets quickly, but
/// never at once, which would leave nothing to count with.
std::chrono::milliseconds anHourShared(int count)
{
    using namespace std::chrono_literals;
    return std::max<std::chrono::milliseconds>(1ms, std::chrono::milliseconds(1h) / std::max(1, count));
}

/// `count` tries an hour from one address, `atOnce` of them under way at most. Past them the address is
/// paused for a second at first and an hour at most.
Attempts anHourFromOneAddress(int count, int atOnce)
{
    using namespace std::chrono_literals;
    return Attempts({.free = count,
                     .firstPause = 1s,
                     .longestPause = 1h,
                     .forgetOne = anHourShared(count),
                     .atOnce = atOnce});
}

/// Guessing a four-digit password is held to a few tries an hour for an account, and a school that shares one
/// address may still have its allowance of mistyped passwords an hour before it is slowed down.
SignInTry::Rules signInRules(const OpenAllowance &allowance)
{
    using namespace std::chrono_literals;
    return {Attempts({.free = allowance.wrongPasswordsPerAccount,
                      .firstPause = 1s,
                      .longestPause = 1h,
                      .forgetOne = 1h,
                      .atOnce = 1}),
            anHourFromOneAddress(allowance.wrongPasswordsPerAddress, 16)};
}

/// Requests that need no sign-in and cost the service, or somebody's mailbox, something: counted for the
/// address they come from, and the mail address they name, each paused as a sign-in is once it has made too
/// many in the last hour.
struct FloodRules
{
    Attempts accounts;
    Attempts mailsFrom;
    Attempts mailsTo;
};

FloodRules floodRules(const OpenAllowance &allowance)
{
    using namespace std::chrono_literals;
    return {anHourFromOneAddress(allowance.accountsPerAddress, 16),
            anHourFromOneAddress(allowance.mailsPerAddress, 16),
            Attempts({.free = allowance.mailsPerMailbox,
                      .firstPause = 1min,
                      .longestPause = 24h,
                      .forgetOne = anHourShared(allowance.mailsPerMailbox),
                      .atOnce = 1})};
}

/// Counts one more try for the key, which is refused if the key is paused or has had its allowance: the one
/// past it begins the pause.
void countTry(Attempts &attempts, const QString &key)
{
    if (!attempts.begin(key) || attempts.end(key, true).count() > 0)
        throw Refusal{TooManyTries};
}

/// The hashing is done on another thread, so that a flood of sign-ins holds nobody else up.
Answer signIn(Call &call, SignInTry::Rules &rules)
{
    enum { Id, Yeargroup, Blocked, PasswordHash, FreshHash };
    const auto attempt =
        SignInTry::begin(rules, call.text("logincentreid") + '\n' + call.text("loginuserid"), call.address());
    if (!attempt)
        throw Refusal{TooManyTries};
    const std::optional<Row> found =
        call.database.row("SELECT id, yeargroup, blocked, password_hash, fresh_password_hash FROM students "
                          "WHERE centre = ? AND name = ?",
                          {call.text("logincentreid"), call.text("loginuserid")});
    if (!found) {
        Answer refusal = Answer::refused();
        refusal.delay = attempt->fail();
        return refusal;
    }

    enum Match { Neither, Current, Fresh };
    const auto match = std::make_shared<Match>(Neither);
    return Answer::after(
        [match, password = call.text("loginpassword"), student = *found] {
            if (passwordMatches(password, student[PasswordHash]))
                *match = Current;
            else if (passwordMatches(password, student[FreshHash]))
                *match = Fresh;
        },
        [match, attempt, student = *found](Call &call) {
            if (*match == Neither) {
                Answer refusal = Answer::refused();
                refusal.delay = attempt->fail();
                return refusal;
            }
            attempt->succeeded();
            // The mailed password takes the old one's place, and whoever had signed in with that is signed
            // out.
            if (*match == Fresh &&
                call.database.run("UPDATE students SET password_hash = fresh_password_hash, "
                                  "fresh_password_hash = '' WHERE id = ? AND fresh_password_hash = ?",
                                  {student[Id], student[FreshHash]}) == 1) {
                call.database.run("DELETE FROM sign_ins WHERE student_id = ?", {student[Id]});
            }
            if (student[Blocked] == "1")
                return Answer::status("false2");

            const QByteArray token = randomToken(40).toLatin1();
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            call.database.run("INSERT INTO sign_ins (token_digest, student_id, used_at) VALUES (?, ?, ?)",
                              {tokenDigest(token), student[Id], now});
            Answer answer = Answer::status(student[Id] + ',' + student[Yeargroup]);
            answer.cookie = SignInCookie + '=' + token;
            return answer;
        });
}

/// Hashes a password off the serving thread, then goes on as `then`, which is given the hash. An address may
/// have only a few hashes made for it at once.
Answer withHashOf(const QString &password, Call &call, SignInTry::Rules &rules,
                  std::function<Answer(Call &, const QString &hash)> then)
{
    if (!rules.addresses.begin(call.address()))
        throw Refusal{TooManyTries};
    const std::shared_ptr<void> held(
        nullptr, [&rules, address = call.address()](void *) { rules.addresses.end(address, false); });
    const auto hash = std::make_shared<QString>();
    return Answer::after([hash, password] { *hash = hashPassword(password); },
                         [hash, held, then = std::move(then)](Call &call) { return then(call, *hash); });
}

Row newAccount(Call &call)
{
    const Row account{call.code("newcentreid"), call.code("newuserid"),
                      call.matching("newemail", R"([^@\s]{1,64}@[^@\s]{1,180})")};
    require(!call.database.row("SELECT 1 FROM blocked_addresses WHERE email = ?", {account[2]}));
    require(!call.database.row("SELECT 1 FROM students WHERE (centre = ? AND name = ?) OR email = ?",
                               {account[0], account[1], account[2]}));
    return account;
}

/// Checked before the hashing, and again after it, when another account may have been made meanwhile.
Answer createAccount(Call &call, SignInTry::Rules &rules, FloodRules &floods)
{
    countTry(floods.accounts, call.address());
    newAccount(call);
    const QString password = call.code("newpassword");
    return withHashOf(password, call, rules, [password](Call &call, const QString &hash) {
        const Row account = newAccount(call);
        const int id = call.database.insert(
            "INSERT INTO students (centre, name, email, password_hash) VALUES (?, ?, ?, ?)",
            {account[0], account[1], account[2], hash});
        call.database.run("INSERT INTO subjects (student_id, name) VALUES (?, 'TUTOR')", {id});
        mailPassword(call, account, password);
        return Answer::status(id);
    });
}

/// Anyone can ask for a reminder, so the old password goes on working until the fresh one is used.
Answer remindOfPassword(Call &call, SignInTry::Rules &rules, FloodRules &floods)
{
    countTry(floods.mailsFrom, call.address());
    countTry(floods.mailsTo, call.text("newemail").toLower());
    required(call.database.row("SELECT 1 FROM students WHERE email = ?", {call.text("newemail")}));
    const QString password = randomToken(8);
    return withHashOf(password, call, rules, [password](Call &call, const QString &hash) {
        const Row account = required(call.database.row(
            "SELECT centre, name, email FROM students WHERE email = ?", {call.text("newemail")}));
        call.database.run("UPDATE students SET fresh_password_hash = ? WHERE email = ?", {hash, account[2]});
        mailPassword(call, account, password);
        return Answer::accepted();
    });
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

void addSignInEndpoints(Endpoints &endpoints, const OpenAllowance &allowance)
{
    const auto rules = std::make_shared<SignInTry::Rules>(signInRules(allowance));
    const auto floods = std::make_shared<FloodRules>(floodRules(allowance));
    const Naming anybody{Naming::Anybody};
    endpoints.posts.insert({
        {"/loginspeedy.php", {[rules](Call &call) { return signIn(call, *rules); }, anybody}},
        {"/newaccount3.php",
         {[rules, floods](Call &call) { return createAccount(call, *rules, *floods); }, anybody}},
        {"/resendemail.php",
         {[rules, floods](Call &call) { return remindOfPassword(call, *rules, *floods); }, anybody}},
        {"/reminders.php", reminders},
    });
}

} // namespace school
