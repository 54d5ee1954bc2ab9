#pragma once

#include <QUrl>

#include <optional>

/// The web page that a typed address means, taking http where it has no scheme. None for any other scheme:
/// addresses come from other students, and must not open a file or start a program.
std::optional<QUrl> webPageAt(const QString &address);
