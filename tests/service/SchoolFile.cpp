/*
 * Opens the service's school.db on a connection of its own, so that tests can read or change rows
 * without going through an endpoint. SQL errors are reported as test failures.
 */
#include "SchoolFile.h"

#include <QSqlError>
#include <QUuid>

SchoolFile::SchoolFile(const LocalService &service, bool readOnly)
    : m_name(QUuid::createUuid().toString())
    , m_connection(QSqlDatabase::addDatabase("QSQLITE", m_name))
{
    m_connection.setDatabaseName(service.folder() + "/school.db");
    if (readOnly)
        m_connection.setConnectOptions("QSQLITE_OPEN_READONLY");
    EXPECT_TRUE(m_connection.open()) << m_connection.lastError().text();
}

SchoolFile::~SchoolFile()
{
    m_connection.close();
    // removeDatabase() needs every handle to the connection gone, so this one is dropped first. A
    // query from `run` must not outlive the object either.
    m_connection = {};
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery SchoolFile::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    bool succeeded = query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    succeeded = succeeded && query.exec();
    EXPECT_TRUE(succeeded) << query.lastError().text() << " in " << sql;
    return query;
}

QVariant SchoolFile::value(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(sql, values);
    return query.next() ? query.value(0) : QVariant();
}
