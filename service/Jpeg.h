#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

namespace school {

/// The size that a JPEG's header gives, or none if the bytes are not laid out as a whole JPEG.
std::optional<QSize> jpegSize(const QByteArray &bytes);

/// Whether the bytes decode whole, as a JPEG, into a picture of that size. It takes a while for a large one.
bool decodesAs(const QByteArray &bytes, QSize size);

} // namespace school
