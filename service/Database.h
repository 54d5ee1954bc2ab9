#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace school {

struct DatabaseError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A row's columns as text. NULL reads as the empty text.
using Row = QStringList;

/// The school's SQLite file. Every statement takes its values as parameters, written "?", and throws
/// DatabaseError if it fails.
class Database
{
public:
    /// Opens or makes the file, then runs the embedded schema and sample scripts that it has not seen yet.
    explicit Database(const QString &path);

    QList<Row> rows(const QString &sql, const QVariantList &values = {});
    std::optional<Row> row(const QString &sql, const QVariantList &values = {});
    /// The first column of the first row, or 0 if there is none.
    int number(const QString &sql, const QVariantList &values = {});
    /// Returns how many rows the statement changed.
    int run(const QString &sql, const QVariantList &values = {});
    /// Returns the new row's id.
    int insert(const QString &sql, const QVariantList &values);

    /// All of `work` is on disk when this returns, and none of it if it throws.
    void transaction(const std::function<void()> &work);

private:
    QSqlQuery &execute(const QString &sql, const QVariantList &values);
    void runNewScripts(const QString &folder);

    QSqlDatabase m_connection;
    /// Each statement by its text, prepared once: a request spends longer preparing its statements than
    /// running them. The texts are the code's own, values never being written into them, so they are few.
    /// Each is finished as soon as it has run, so that none holds the file between requests.
    std::unordered_map<QString, QSqlQuery> m_statements;
};

} // namespace school
