#include "service/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The service keeps each statement prepared and runs it again and again: each run must take its own values
// and see what others have written since the one before.
TEST(DatabaseTest, RunsAKeptStatementAfreshEachTime)
{
    const QTemporaryDir folder;
    {
        school::Database database(folder.filePath("school.db"));
        database.run("CREATE TABLE pairs (a INTEGER, b TEXT)");
        const QString insert = "INSERT INTO pairs VALUES (?, ?)";
        database.run(insert, {1, "one"});
        EXPECT_THROW(database.run(insert, {2}), school::DatabaseError);

        const QString named = "SELECT b FROM pairs WHERE a = ?";
        EXPECT_EQ(database.row(named, {1}), school::Row{"one"});
        EXPECT_EQ(database.row(named, {2}), std::nullopt);

        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(folder.filePath("school.db"));
            ASSERT_TRUE(other.open()) << other.lastError().text().toStdString();
            QSqlQuery write(other);
            EXPECT_TRUE(write.exec("INSERT INTO pairs VALUES (2, 'two')"))
                << write.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase("other");
        EXPECT_EQ(database.row(named, {2}), school::Row{"two"});
        EXPECT_EQ(database.number("SELECT count(*) FROM pairs"), 2);
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}
