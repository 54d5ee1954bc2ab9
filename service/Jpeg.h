#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

namespace school {

/// The size that a JPEG's header gives, or none if the bytes are not laid out as a whole JPEG.
std::optional<QSize> jpegSize(const QByteArray &bytes);

/// Whether the bytes are one JPEG, with nothing after its end, that decodes whole into a picture of that
/// size. It takes a while for a large one.
bool decodesAs(const QByteArray &bytes, QSize size);

} // namespace school
