#pragma once

#include <QString>

namespace school {

/// A salted, slow hash, with what is needed to check against it.
QString hashPassword(const QString &password);
bool passwordMatches(const QString &password, const QString &hash);

/// Unguessable digits and capitals, without those that are easily mistaken for one another.
QString randomToken(int length);
/// How a sign-in cookie is stored, so that a copy of the database signs nobody in.
QString tokenDigest(const QByteArray &token);

} // namespace school
