/*
 * Accepts only a bare HTTPS origin and builds request addresses by appending targets to it.
 */
#include "ServerBase.h"

ServerBase::ServerBase(QByteArray origin)
    : m_origin(std::move(origin))
{}

std::optional<ServerBase> ServerBase::parse(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const bool isOriginOnly = url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment() &&
                              (url.path().isEmpty() || url.path() == "/");
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty() || !isOriginOnly)
        return std::nullopt;
    // RemovePath drops a lone trailing slash, since each target brings its own and the two are
    // simply joined.
    return ServerBase(url.toEncoded(QUrl::RemovePath));
}

QUrl ServerBase::resolve(const QByteArray &target) const
{
    Q_ASSERT(target.startsWith('/'));
    return QUrl::fromEncoded(m_origin + target);
}
