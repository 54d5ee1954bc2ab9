#pragma once

#include <QUrl>

#include <optional>

/// The address of the school's service: HTTPS, a host and perhaps a port.
class ServerBase
{
public:
    static std::optional<ServerBase> parse(const QString &address);

    /// `target` is a percent-encoded path from the root, with any query.
    QUrl resolve(const QByteArray &target) const;

private:
    explicit ServerBase(QByteArray origin);

    QByteArray m_origin;
};
