#include "Jpeg.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace school {

std::optional<QSize> jpegSize(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xFF\xD8") || !bytes.endsWith("\xFF\xD9"))
        return std::nullopt;

    // Each segment is a marker and its length. That of a frame goes on with the precision, height and width.
    constexpr int BaselineFrame = 0xFFC0;
    constexpr int ProgressiveFrame = 0xFFC2;
    const auto word = [&](qsizetype at) { return int(qFromBigEndian<quint16>(bytes.constData() + at)); };
    for (qsizetype at = 2; at + 9 < bytes.size() && bytes[at] == '\xFF'; at += 2 + word(at + 2)) {
        if (BaselineFrame <= word(at) && word(at) <= ProgressiveFrame)
            return QSize(word(at + 7), word(at + 5));
    }
    return std::nullopt;
}

bool decodesAs(const QByteArray &bytes, QSize size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    const QImage picture = reader.read();
    return !picture.isNull() && picture.size() == size;
}

} // namespace school
