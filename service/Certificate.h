#pragma once

#include <QDir>
#include <QSslConfiguration>

namespace school {

/// The TLS set-up for the loopback address, from "certificate.pem" and "key.pem" in the folder.
/// They are made, self-signed, if they are missing or have expired. Throws if that fails.
QSslConfiguration loopbackTls(const QDir &folder);

} // namespace school
