#pragma once

#include "support/LocalService.h"

#include <QSqlDatabase>
#include <QSqlQuery>

/// A connection of the test's own to the local service's database file, beside the service's.
class SchoolFile
{
public:
    explicit SchoolFile(const LocalService &service, bool readOnly = true);
    ~SchoolFile();
    SchoolFile(const SchoolFile &) = delete;
    SchoolFile &operator=(const SchoolFile &) = delete;

    /// Fails the test if the statement fails.
    QSqlQuery run(const QString &sql, const QVariantList &values = {});
    /// The first column of the first row.
    QVariant value(const QString &sql, const QVariantList &values = {});

private:
    QString m_name;
    QSqlDatabase m_connection;
};
