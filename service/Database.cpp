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
        run("CREATE TABLE IF NOT EXISTS scripts (path TEXT PRIMARY KEY)");
        runNewScripts(":/schema");
        runNewScripts(":/sample");
    });
}

QList<Row> Database::rows(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = execute(sql, values);
    const int columns = query.record().count();
    QList<Row> result;
    while (query.next()) {
        Row &row = result.emplace_back();
        for (int column = 0; column < columns; ++column)
            row.append(query.value(column).toString());
    }
    return result;
}

std::optional<Row> Database::row(const QString &sql, const QVariantList &values)
{
    const QList<Row> all = rows(sql, values);
    return all.isEmpty() ? std::nullopt : std::optional(all.first());
}

int Database::number(const QString &sql, const QVariantList &values)
{
    return rows(sql, values).value(0).value(0).toInt();
}

int Database::run(const QString &sql, const QVariantList &values)
{
    return execute(sql, values).numRowsAffected();
}

int Database::insert(const QString &sql, const QVariantList &values)
{
    return execute(sql, values).lastInsertId().toInt();
}

void Database::transaction(const std::function<void()> &work)
{
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        m_connection.rollback();
        throw;
    }
}

QSqlQuery Database::execute(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    bool succeeded = query.prepare(sql);
    for (const QVariant &value : values) {
        // Qt would bind a null QString, which is only an empty text, as NULL.
        const bool isNullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.addBindValue(isNullText ? QVariant("") : value);
    }
    succeeded = succeeded && query.exec();
    if (!succeeded)
        throw DatabaseError((query.lastError().text() + " in: " + sql.left(200)).toStdString());
    return query;
}

void Database::runNewScripts(const QString &folder)
{
    for (const QFileInfo &script : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (run("INSERT OR IGNORE INTO scripts VALUES (?)", {script.filePath()}) == 0)
            continue;
        for (const QString &statement : statementsOf(script.filePath()))
            run(statement);
    }
}

} // namespace school
