#include "Jpeg.h"

#include <QtEndian>

#include <turbojpeg.h>

#include <memory>
#include <vector>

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
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder)
        return false;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto length = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colours = 0;
    if (tjDecompressHeader3(decoder.get(), data, length, &width, &height, &subsampling, &colours) != 0 ||
        QSize(width, height) != size)
        return false;
    // Grey is a third of the memory, and needs every coefficient all the same. A warning, such as that of a
    // scan cut short, fails it, as do more scans than a picture needs.
    std::vector<unsigned char> grey(std::size_t(width) * std::size_t(height));
    return tjDecompress2(decoder.get(), data, length, grey.data(), width, 0, height, TJPF_GRAY,
                         TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0;
}

} // namespace school
