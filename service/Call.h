#pragma once

#include "Answer.h"
#include "Database.h"
#include "Outbox.h"

#include <QHash>
#include <QUrl>

namespace school {

/// Thrown to end a request with "false" and undo whatever it has changed.
/// The status of a request without a sign-in, or for another student than the one signed in.
inline constexpr int Forbidden = 403;

struct Refusal
{
    int httpStatus = 200;
};

inline void require(bool condition)
{
    if (!condition)
        throw Refusal{};
}

template<typename Value>
Value required(std::optional<Value> value)
{
    require(value.has_value());
    return *std::move(value);
}

/// How a request names the student it is for. A request that needs a sign-in must name the student signed in,
/// and is refused with 403 otherwise, before its endpoint reads anything else.
struct Naming
{
    enum Kind {
        /// The field holds the student's number.
        Number,
        /// The field holds the student's user name.
        UserName,
        /// The sign-in's cookie alone says whose the request is, as for a picture.
        Cookie,
        /// Anybody may ask, signed in or not.
        Anybody,
    };
    Kind kind = Number;
    QString field = "userid";
};

struct Student
{
    int id;
    QString centre;
    QString name;
    int yeargroup;
    QString tutorClass;
};

/// One request, as an endpoint sees it. Asking for a field that is missing or bad refuses the request.
class Call
{
public:
    /// `signedIn` is the student of the token, if that is known already.
    Call(Database &database, const Outbox &outbox, QUrl url, QByteArray body, QByteArray token,
         QString address = {}, std::optional<Student> signedIn = {});

    QString text(const QString &field) const;
    QString nonEmpty(const QString &field) const;
    /// A field that the regular expression matches whole.
    QString matching(const QString &field, const QString &pattern) const;
    int number(const QString &field, int least = 0, int most = 1'000'000) const;
    /// A centre number, user name, password, subject or class: digits and capitals.
    QString code(const QString &field) const { return matching(field, "[0-9A-Z]{1,64}"); }

    const QUrl &url() const { return m_url; }
    const QByteArray &body() const { return m_body; }
    /// Where the request came from.
    const QString &address() const { return m_address; }

    /// The student whose cookie came with the request, whom the request names. Without one the request is
    /// forbidden.
    Student student() const;
    /// Refuses the request with 403 unless it names the student signed in, as `naming` says.
    void requireOwn(const Naming &naming) const;
    /// Looks at the sign-in again when next asked, as after a pause in which it may have ended.
    void forgetSignIn() { m_signedIn.reset(); }
    /// The id of that student's subject, or tutor group, whose name is in the field "subject".
    int subjectId() const;
    /// Refuses the request if a table now holds more rows for one owner, named in `column`, than anybody may
    /// keep: so that nobody can fill the service's disk. Called after the write, which the refusal undoes.
    void requireRoom(const QString &table, const QString &column, int owner) const;
    /// Ends the student's sign-ins but the one that this request came with.
    void endOtherSignIns(int student) const;

    Database &database;
    const Outbox &outbox;

private:
    QUrl m_url;
    QByteArray m_body;
    QByteArray m_token;
    QString m_address;
    mutable std::optional<Student> m_signedIn;
    QHash<QString, QString> m_fields;
};

/// The student whose sign-in the cookie's value is, if that sign-in has not ended.
std::optional<Student> studentSignedIn(Database &database, const QByteArray &token);

/// The rows at the list positions (from 1) in the fields `stem`1 to `stem``count`, with `blank` for a
/// position that the list does not have.
QList<Row> page(const Call &call, const QString &stem, int count, const QList<Row> &list, const Row &blank);

/// The row at the list position (from 1) in a field, which must exist.
Row entry(const Call &call, const QString &field, const QList<Row> &list);

/// Lays rows end to end, taking `count` of the columns from `first` on, or all the rest.
QStringList columns(const QList<Row> &rows, int first = 0, int count = -1);

} // namespace school
