#include "MapJpeg.h"

#include <QBuffer>
#include <QImageReader>

QByteArray MapJpeg::encode(const QImage &picture)
{
    QBuffer jpeg;
    picture.save(&jpeg, "jpeg", 100);
    return jpeg.data();
}

QImage MapJpeg::decode(const QByteArray &jpeg)
{
    // Far more than a mind map needs, and little enough to hold a few of in memory.
    constexpr int LongestSide = 4096;
    if (!jpeg.startsWith("\xFF\xD8"))
        return {};
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > LongestSide)
        return {};
    return reader.read();
}
