#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

namespace school {

/// The size that a JPEG's header gives, or none if the bytes are not laid out as a whole JPEG.
std::optional<QSize> jpegSize(const QByteArray &bytes);

} // namespace school
