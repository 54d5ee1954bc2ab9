#include "Outbox.h"

#include "Secrets.h"

#include <QDateTime>
#include <QSaveFile>

#include <stdexcept>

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
    const QString name =
        QDateTime::currentDateTimeUtc().toString("yyyyMMdd-hhmmss-zzz-") + randomToken(4) + ".eml";
    const QByteArray mail = QString("To: %1\nSubject: %2\n\n%3\n").arg(address, subject, text).toUtf8();

    QSaveFile file(m_folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(mail) != mail.size() || !file.commit())
        throw std::runtime_error("cannot write a mail: " + file.errorString().toStdString());
}

} // namespace school
