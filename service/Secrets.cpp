/*
 * Makes and checks password hashes, and makes random tokens and their digests.
 */
#include "Secrets.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace school {

namespace {

// Applies to new hashes only, since each stored hash carries its own count.
constexpr int Rounds = 50'000;

QString hashWith(const QString &password, int rounds, const QString &salt)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              salt.toUtf8(), rounds, 32);
    // Gives rounds:salt:key, which passwordMatches splits again, so a salt must hold no colon.
    return QString("%1:%2:%3").arg(QString::number(rounds), salt, key.toHex());
}

} // namespace

QString hashPassword(const QString &password)
{
    return hashWith(password, Rounds, randomToken(24));
}

bool passwordMatches(const QString &password, const QString &hash)
{
    const QStringList pieces = hash.split(u':');
    // Hashes again with the stored rounds and salt; text without exactly three pieces matches
    // nothing.
    return pieces.size() == 3 && hashWith(password, pieces[0].toInt(), pieces[1]) == hash;
}

QString randomToken(int length)
{
    static constexpr QLatin1String alphabet("23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
    QString token;
    while (token.size() < length)
        token += alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return token;
}

// Unsalted, so that the same token gives the same digest and can be looked up by it.
QString tokenDigest(const QByteArray &token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

} // namespace school
