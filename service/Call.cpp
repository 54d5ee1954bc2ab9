#include "Call.h"

#include "Secrets.h"

#include <QRegularExpression>

namespace school {

namespace {

constexpr int Forbidden = 403;
// Room for a long text in which every character has been traded for filler.
constexpr int LongestField = 120'000;

QString formDecoded(QByteArray bytes)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes.replace('+', ' ')));
}

} // namespace

Call::Call(Database &database, const Outbox &outbox, QUrl url, QByteArray body, QByteArray token)
    : database(database)
    , outbox(outbox)
    , m_url(std::move(url))
    , m_body(std::move(body))
    , m_token(std::move(token))
{
    for (const QByteArray &pair : m_body.split('&')) {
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
    QString value = text(field);
    require(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch());
    return value;
}

int Call::number(const QString &field, int least, int most) const
{
    bool isNumber = false;
    const int value = text(field).toInt(&isNumber);
    require(isNumber && least <= value && value <= most);
    return value;
}

Student Call::signedIn() const
{
    const auto row = database.row("SELECT id, centre, name, yeargroup, tutor_class FROM students "
                                  "JOIN sign_ins ON student_id = id WHERE token_digest = ? AND NOT blocked",
                                  {tokenDigest(m_token)});
    if (!row)
        throw Refusal{Forbidden};
    return {row->at(0).toInt(), row->at(1), row->at(2), row->at(3).toInt(), row->at(4)};
}

Student Call::student(const QString &field) const
{
    Student student = signedIn();
    if (text(field) != QString::number(student.id))
        throw Refusal{Forbidden};
    return student;
}

int Call::subjectId() const
{
    const int id = database.number("SELECT id FROM subjects WHERE student_id = ? AND name = ?",
                                   {student().id, text("subject")});
    require(id != 0);
    return id;
}

QList<Row> page(const Call &call, const QString &stem, int count, const QList<Row> &list, const Row &blank)
{
    QList<Row> rows;
    for (int number = 1; number <= count; ++number)
        rows.append(list.value(call.number(stem + QString::number(number)) - 1, blank));
    return rows;
}

Row entry(const Call &call, const QString &field, const QList<Row> &list)
{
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
