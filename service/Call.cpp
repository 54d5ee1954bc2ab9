/*
 * Gives endpoints checked access to one request: its form fields, the student signed in and the
 * list rows that its fields point at. The constructor splits the body into fields; the readers
 * build on `text`, and a value that fails a check throws `Refusal`. The sign-in is looked up from
 * the token when first needed, unless the caller passed it in, and is then kept until it is
 * forgotten.
 */
#include "Call.h"

#include "Secrets.h"

#include <QDateTime>
#include <QRegularExpression>

#include <unordered_map>

namespace school {

namespace {

/// Of each kind of entry, for one student or one subject: far more than a student writes in the years at a
/// school.
constexpr int MostEntries = 500;
// Room for a long text in which every character has been traded for filler.
constexpr int LongestField = 120'000;
/// A sign-in that has not been used for this long has ended.
constexpr std::chrono::seconds LongestIdle = std::chrono::hours(8);
/// How stale the time of a sign-in's last use may get before it is written again, so that most requests write
/// nothing.
constexpr std::chrono::seconds UseGrain = std::chrono::minutes(1);

QString formDecoded(QByteArray bytes)
{
    // The plus signs have to become spaces before the decoding: afterwards a plus that was sent as
    // %2B would be turned into a space as well.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes.replace('+', ' ')));
}

} // namespace

Call::Call(Database &database, const Outbox &outbox, QUrl url, QByteArray body, QByteArray token,
           QString address, std::optional<Student> signedIn)
    : database(database)
    , outbox(outbox)
    , m_url(std::move(url))
    , m_body(std::move(body))
    , m_token(std::move(token))
    , m_address(std::move(address))
    , m_signedIn(std::move(signedIn))
{
    for (const QByteArray &pair : m_body.split('&')) {
        // A pair with no "=" or with nothing before it is dropped. Of a repeated field the last
        // value stays.
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            m_fields.insert(formDecoded(pair.left(equals)), formDecoded(pair.mid(equals + 1)));
    }
}

QString Call::text(const QString &field) const
{
    const auto value = m_fields.constFind(field);
    require(value != m_fields.cend() && value->size() <= LongestField);
    return *value;
}

QString Call::nonEmpty(const QString &field) const
{
    QString value = text(field);
    require(!value.isEmpty());
    return value;
}

QString Call::matching(const QString &field, const QString &pattern) const
{
    // Compiling a pattern costs far more than matching it, and the endpoints use a few dozen patterns.
    thread_local std::unordered_map<QString, QRegularExpression> compiled;
    auto expression = compiled.find(pattern);
    if (expression == compiled.end())
        expression = compiled.emplace(pattern, QRegularExpression::anchoredPattern(pattern)).first;
    QString value = text(field);
    require(expression->second.match(value).hasMatch());
    return value;
}

int Call::number(const QString &field, int least, int most) const
{
    // Text that is no number converts to 0, which the default range allows, so the range alone
    // would not catch it.
    bool isNumber = false;
    const int value = text(field).toInt(&isNumber);
    require(isNumber && least <= value && value <= most);
    return value;
}

std::optional<Student> studentSignedIn(Database &database, const QByteArray &token)
{
    if (token.isEmpty())
        return std::nullopt;
    const QString digest = tokenDigest(token);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const auto row = database.row("SELECT id, centre, name, yeargroup, tutor_class, used_at FROM students "
                                  "JOIN sign_ins ON student_id = id "
                                  "WHERE token_digest = ? AND NOT blocked AND used_at > ?",
                                  {digest, now - LongestIdle.count()});
    if (!row)
        return std::nullopt;
    // As the stored time may lag by a minute, a sign-in can end that much early: used at 0 s and
    // again at 50 s, it keeps the time 0 and ends at 28,800 s, not 28,850.
    if (row->at(5).toLongLong() < now - UseGrain.count())
        database.run("UPDATE sign_ins SET used_at = ? WHERE token_digest = ?", {now, digest});
    return Student{row->at(0).toInt(), row->at(1), row->at(2), row->at(3).toInt(), row->at(4)};
}

Student Call::student() const
{
    if (!m_signedIn)
        m_signedIn = studentSignedIn(database, m_token);
    if (!m_signedIn)
        throw Refusal{Forbidden};
    return *m_signedIn;
}

void Call::requireRoom(const QString &table, const QString &column, int owner) const
{
    // SQL cannot take table and column names as parameters, so they are written into the text and
    // must come from the code, never from a request. The new row is counted too: 500 rows pass,
    // 501 are refused.
    require(database.number(QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column), {owner}) <=
            MostEntries);
}

void Call::endOtherSignIns(int student) const
{
    database.run("DELETE FROM sign_ins WHERE student_id = ? AND token_digest <> ?",
                 {student, tokenDigest(m_token)});
}

void Call::requireOwn(const Naming &naming) const
{
    // Checked before `student` is called, which would throw for a request without a sign-in.
    if (naming.kind == Naming::Anybody)
        return;
    const Student signedIn = student();
    if (naming.kind == Naming::Cookie)
        return;
    // Reads the field without `text`, so that a request lacking its number gets 403 rather than
    // the default status.
    if (m_fields.value(naming.field) !=
        (naming.kind == Naming::Number ? QString::number(signedIn.id) : signedIn.name))
        throw Refusal{Forbidden};
}

int Call::subjectId() const
{
    const int id = database.number("SELECT id FROM subjects WHERE student_id = ? AND name = ?",
                                   {student().id, text("subject")});
    // `number` gives 0 when no row matches, so a subject that this student does not have ends the
    // request.
    require(id != 0);
    return id;
}

QList<Row> page(const Call &call, const QString &stem, int count, const QList<Row> &list, const Row &blank)
{
    QList<Row> rows;
    // Position 3 reads index 2. Position 0 gives index -1, for which `value` returns `blank`, as
    // it does past the end of the list.
    for (int number = 1; number <= count; ++number)
        rows.append(list.value(call.number(stem + QString::number(number)) - 1, blank));
    return rows;
}

Row entry(const Call &call, const QString &field, const QList<Row> &list)
{
    // For an empty list the range is 1 to 0, which no number meets, so the request is refused
    // before the list is indexed.
    return list[call.number(field, 1, int(list.size())) - 1];
}

QStringList columns(const QList<Row> &rows, int first, int count)
{
    QStringList result;
    for (const Row &row : rows)
        result += row.mid(first, count);
    return result;
}

} // namespace school
