#include "Database.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace school {

namespace {

/// In a script, a statement ends with a semicolon at the end of a line.
QStringList statementsOf(const QString &path)
{
    QFile script(path);
    script.open(QIODevice::ReadOnly);
    return QString::fromUtf8(script.readAll()).split(";\n", Qt::SkipEmptyParts);
}

DatabaseError failure(const QSqlQuery &query, const QString &sql)
{
    return DatabaseError((query.lastError().text() + " in: " + sql.left(200)).toStdString());
}

} // namespace

Database::Database(const QString &path)
    : m_connection(QSqlDatabase::addDatabase("QSQLITE"))
{
    m_connection.setDatabaseName(path);
    if (!m_connection.open())
        throw DatabaseError(m_connection.lastError().text().toStdString());
    run("PRAGMA foreign_keys = ON");
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");

    transaction([this] {
        // `runNewScripts` records each script in this table, so it must exist first.
        run("CREATE TABLE IF NOT EXISTS scripts (path TEXT PRIMARY KEY)");
        runNewScripts(":/schema");
        runNewScripts(":/sample");
    });
}

QList<Row> Database::rows(const QString &sql, const QVariantList &values)
{
    QSqlQuery &query = execute(sql, values);
    const int columns = query.record().count();
    QList<Row> result;
    while (query.next()) {
        Row &row = result.emplace_back();
        for (int column = 0; column < columns; ++column)
            row.append(query.value(column).toString());
    }
    query.finish();
    return result;
}

std::optional<Row> Database::row(const QString &sql, const QVariantList &values)
{
    const QList<Row> all = rows(sql, values);
    return all.isEmpty() ? std::nullopt : std::optional(all.first());
}

int Database::number(const QString &sql, const QVariantList &values)
{
    // Both `value` calls fall back to an empty value, so no row, NULL and text that is no number
    // all give 0.
    return rows(sql, values).value(0).value(0).toInt();
}

int Database::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery &query = execute(sql, values);
    // Read before `finish`, after which the query is inactive and no longer knows the count.
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

int Database::insert(const QString &sql, const QVariantList &values)
{
    QSqlQuery &query = execute(sql, values);
    const int id = query.lastInsertId().toInt();
    query.finish();
    return id;
}

void Database::transaction(const std::function<void()> &work)
{
    // Takes the write lock at once, so that work which reads first cannot fail later when it comes
    // to write. Transactions do not nest: SQLite refuses a second BEGIN.
    run("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the `try`, so that a failed commit is rolled back too.
        run("COMMIT");
    } catch (...) {
        m_connection.rollback();
        throw;
    }
}

QSqlQuery &Database::execute(const QString &sql, const QVariantList &values)
{
    auto statement = m_statements.find(sql);
    if (statement == m_statements.end()) {
        QSqlQuery query(m_connection);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            throw failure(query, sql);
        // Adding to an `unordered_map` moves no element, so a returned reference outlasts later
        // additions. Running the same text again does reuse the query and replaces its results.
        statement = m_statements.emplace(sql, std::move(query)).first;
    }
    QSqlQuery &query = statement->second;
    for (qsizetype at = 0; at < values.size(); ++at) {
        const QVariant &value = values[at];
        // Qt would bind a null QString, which is only an empty text, as NULL.
        const bool isNullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.bindValue(int(at), isNullText ? QVariant("") : value);
    }
    // Values that an earlier run bound would otherwise stand in for missing ones.
    if (query.boundValues().size() != values.size())
        throw DatabaseError(("Too few values for: " + sql.left(200)).toStdString());
    if (!query.exec())
        throw failure(query, sql);
    return query;
}

void Database::runNewScripts(const QString &folder)
{
    for (const QFileInfo &script : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        // No row changes when the path is recorded already, which marks the script as done. The
        // record is made in the constructor's transaction, so a script that fails takes it back
        // and runs again next time.
        if (run("INSERT OR IGNORE INTO scripts VALUES (?)", {script.filePath()}) == 0)
            continue;
        // Each runs once, so it is not kept prepared.
        for (const QString &statement : statementsOf(script.filePath())) {
            QSqlQuery query(m_connection);
            if (!query.exec(statement))
                throw failure(query, statement);
        }
    }
}

} // namespace school
