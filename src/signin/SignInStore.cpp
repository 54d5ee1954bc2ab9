/*
 * Keeps one row of names in a SQLite file and one password in protected storage, each by its own
 * route. File work is queued as jobs that run one at a time on a pool thread, and a row that a job
 * returns goes to its callback on the store's own thread. Password calls skip the queue, so their
 * order against the file work is not fixed.
 */
#include "SignInStore.h"

#include "platform/Log.h"
#include "platform/ProtectedStorage.h"

#include <QDir>
#include <QFutureWatcher>
#include <QPointer>
#include <QSqlQuery>
#include <QUuid>
#include <QtConcurrentRun>

namespace {

using Row = SignInStore::Row;

const QString PasswordKey = "remembered-password";
const QString SelectRows = "SELECT id, fname, cname, pname, ppref FROM students ORDER BY id";

/// Runs `work` on a connection of its own, which belongs to the calling thread.
std::optional<Row> withDatabase(const QString &folder,
                                const std::function<std::optional<Row>(QSqlDatabase &)> &work)
{
    const QString name = QUuid::createUuid().toString();
    // Declared before the connection so that it runs after the connection is destroyed: Qt must
    // not remove a connection while a QSqlDatabase for it still exists.
    const auto removeConnection = qScopeGuard([&] { QSqlDatabase::removeDatabase(name); });

    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", name);
    connection.setDatabaseName(QDir(folder).filePath("database4.db"));
    qCDebug(plannerLog) << "opened database";
    if (!QDir().mkpath(folder) || !connection.open())
        return std::nullopt;

    // Otherwise a deleted row, with any old password in it, would linger in the file.
    connection.exec("PRAGMA secure_delete = ON");
    qCDebug(plannerLog) << "created database if needed";
    connection.exec("CREATE TABLE IF NOT EXISTS students "
                    "(id INTEGER PRIMARY KEY, fname TEXT, cname TEXT, pname TEXT, ppref TEXT)");
    return work(connection);
}

std::optional<Row> firstRow(QSqlDatabase &connection)
{
    QSqlQuery rows(SelectRows, connection);
    if (!rows.next())
        return std::nullopt;
    const auto text = [&](const char *column) { return rows.value(column).toString(); };
    return Row{{text("fname"), text("cname"), text("ppref") == "1"}, text("pname")};
}

bool deleteRows(QSqlDatabase &connection)
{
    // The ids are collected first so that the SELECT is over before a row is deleted. On an empty
    // table all_of gives true, so a first save goes on to its insert.
    QVariantList ids;
    for (QSqlQuery rows(SelectRows, connection); rows.next();)
        ids.append(rows.value("id"));

    QSqlQuery deletion(connection);
    deletion.prepare("DELETE FROM students WHERE id=?");
    return std::all_of(ids.cbegin(), ids.cend(), [&](const QVariant &internaldatabaseid) {
        deletion.bindValue(0, internaldatabaseid);
        return deletion.exec();
    });
}

bool insertRow(QSqlDatabase &connection, const RememberedSignIn &signIn)
{
    QSqlQuery insertion(connection);
    insertion.prepare(
        "INSERT INTO students (fname, cname, pname, ppref) VALUES (:fname, :cname, '', :ppref)");
    insertion.bindValue(":fname", signIn.centre);
    insertion.bindValue(":cname", signIn.userName);
    insertion.bindValue(":ppref", signIn.rememberPassword ? "1" : "");
    qCDebug(plannerLog) << "added to database";
    return insertion.exec();
}

void replaceRow(QSqlDatabase &connection, const RememberedSignIn &signIn)
{
    // The chain stops at the first step that fails, and the rollback then leaves the old row in
    // place.
    if (!(connection.transaction() && deleteRows(connection) && insertRow(connection, signIn) &&
          connection.commit()))
        connection.rollback();
}

} // namespace

SignInStore::SignInStore(QString folder, ProtectedStorage &protectedStorage)
    : m_folder(std::move(folder))
    , m_protectedStorage(protectedStorage)
{}

void SignInStore::read(std::function<void(const RememberedSignIn &)> completion)
{
    enqueue({[folder = m_folder] { return withDatabase(folder, firstRow); },
             [this, completion = std::move(completion)](const Row &row) {
                 // addnew queues a row with an empty password column, so a later read finds
                 // nothing left to move. It comes before the completion, so a readPassword made
                 // there is requested after the write.
                 if (!row.plainPassword.isEmpty())
                     addnew(row.signIn, row.plainPassword);
                 completion(row.signIn);
             }});
}

void SignInStore::readPassword(std::function<void(const QString &)> completion)
{
    m_protectedStorage.read(
        PasswordKey, [alive = QPointer(this), completion = std::move(completion)](const QString &password) {
            if (alive)
                completion(password);
        });
}

void SignInStore::addnew(const RememberedSignIn &signIn, const QString &password)
{
    if (signIn.rememberPassword)
        m_protectedStorage.write(PasswordKey, password);
    else
        m_protectedStorage.remove(PasswordKey);

    // This job has no onRow, which works only because its work never returns a row.
    enqueue({[folder = m_folder, signIn] {
        return withDatabase(folder, [&](QSqlDatabase &connection) {
            replaceRow(connection, signIn);
            return std::nullopt;
        });
    }});
}

void SignInStore::forgetPassword()
{
    m_protectedStorage.remove(PasswordKey);
}

void SignInStore::enqueue(const Job &job)
{
    m_jobs.enqueue(job);
    // A running job stays at the head of the queue, so a size of 1 means that none was running.
    if (m_jobs.size() == 1)
        runNext();
}

void SignInStore::runNext()
{
    auto *watcher = new QFutureWatcher<std::optional<Row>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        const Job finished = m_jobs.dequeue();
        // The next job starts before the callback runs. If a callback put a job into an empty
        // queue, enqueue would start it, and a check made after that would start it a second time.
        if (!m_jobs.isEmpty())
            runNext();
        if (const std::optional<Row> row = watcher->result())
            finished.onRow(*row);
    });
    // Set after connecting, so that a job that finishes at once is still noticed.
    watcher->setFuture(QtConcurrent::run(m_jobs.head().work));
}
