/*
 * Writes each mail as a file of its own in a private folder and returns only once both file and
 * folder have been synced to disk. A failed write or sync throws.
 */
#include "Outbox.h"

#include "Secrets.h"

#include <QDateTime>
#include <QSaveFile>

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace school {

Outbox::Outbox(const QString &folder)
    : m_folder(folder)
{
    if (!m_folder.mkpath(".") ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw std::runtime_error("cannot make the outbox " + folder.toStdString());
}

void Outbox::send(const QString &address, const QString &subject, const QString &text) const
{
    // The UTC time puts the names in order of sending, and the random part keeps mails of the same
    // millisecond apart.
    const QString name =
        QDateTime::currentDateTimeUtc().toString("yyyyMMdd-hhmmss-zzz-") + randomToken(4) + ".eml";
    const QByteArray mail = QString("To: %1\nSubject: %2\n\n%3\n").arg(address, subject, text).toUtf8();

    // The bytes go to a temporary file that takes the final name on commit, so a half-written mail
    // never appears under it.
    QSaveFile file(m_folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(mail) != mail.size() || !file.commit())
        throw std::runtime_error("cannot write a mail: " + file.errorString().toStdString());

    // The file's bytes are on the disk once it is committed, but its name is only once the folder is too.
    const int folder = ::open(QFile::encodeName(m_folder.path()).constData(), O_RDONLY | O_DIRECTORY);
    const bool synced = folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    if (!synced)
        throw std::runtime_error("cannot write a mail to the disk");
}

} // namespace school
