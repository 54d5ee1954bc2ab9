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
    QBuffer buffer;
    buffer.setData(jpeg);
    return QImageReader(&buffer, "jpeg").read();
}
