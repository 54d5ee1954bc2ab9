/*
 * Loads a certificate and its key from a folder, and has the `openssl` command make both when
 * `load` cannot use what is there. `make` reports nothing itself: the second `load` shows whether
 * it worked.
 */
#include "Certificate.h"

#include <QDateTime>
#include <QProcess>
#include <QSslKey>

#include <stdexcept>

namespace school {

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<QSslConfiguration> load(const QDir &folder)
{
    const QSslCertificate certificate(contentsOf(folder.filePath("certificate.pem")));
    // Read as an elliptic-curve key, the kind that `make` asks for. A key of another kind comes
    // out null and is replaced like a missing one.
    const QSslKey key(contentsOf(folder.filePath("key.pem")), QSsl::Ec);
    if (certificate.isNull() || key.isNull() || certificate.expiryDate() < QDateTime::currentDateTime())
        return std::nullopt;

    QSslConfiguration tls;
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    // Students prove who they are with a password, not a certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

void make(const QDir &folder)
{
    QProcess openssl;
    // The output names in the command are relative, so this puts the files where `load` looks.
    openssl.setWorkingDirectory(folder.path());
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 825 "
        "-subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 "
        "-keyout key.pem -out certificate.pem");
    openssl.waitForFinished();
}

} // namespace

QSslConfiguration loopbackTls(const QDir &folder)
{
    if (const auto tls = load(folder))
        return *tls;
    make(folder);
    if (const auto tls = load(folder))
        return *tls;
    throw std::runtime_error("cannot make a certificate with openssl");
}

} // namespace school
