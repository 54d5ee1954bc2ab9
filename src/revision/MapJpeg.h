#pragma once

#include <QImage>

/// The form in which mind maps travel to and from the service.
namespace MapJpeg {

QByteArray encode(const QImage &picture);
/// Null for anything but a readable JPEG of a sensible size. It can be slow: keep it off the main thread.
QImage decode(const QByteArray &jpeg);

} // namespace MapJpeg
