#include "Jpeg.h"

#include <QtEndian>

#include <turbojpeg.h>

#include <cstring>
#include <memory>
#include <vector>

namespace school {

namespace {

constexpr unsigned char Lead = 0xFF;
constexpr unsigned char StartOfScan = 0xDA;
constexpr unsigned char EndOfPicture = 0xD9;

bool isRestart(unsigned char marker)
{
    return 0xD0 <= marker && marker <= 0xD7;
}

/// Where the picture that the bytes begin with ends, just after its end marker, or none if they do not hold
/// one laid out whole. Segments are passed over by their lengths, so that a thumbnail kept in one, with
/// markers of its own, is passed over too. A scan's data runs to the first marker that is neither a restart
/// nor a stuffed zero.
std::optional<qsizetype> pictureEnd(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype at = 2;
    if (size < at || data[0] != Lead || data[1] != 0xD8)
        return std::nullopt;
    while (at < size && data[at] == Lead) {
        // Any number of lead bytes may come before a marker.
        while (at < size && data[at] == Lead)
            ++at;
        if (at >= size)
            return std::nullopt;
        const unsigned char marker = data[at++];
        if (marker == EndOfPicture)
            return at;
        if (marker == 0 || marker == 0xD8 || marker == 0x01 || isRestart(marker) || at + 2 > size)
            return std::nullopt;
        const qsizetype length = qsizetype(data[at]) << 8 | data[at + 1];
        if (length < 2 || length > size - at)
            return std::nullopt;
        at += length;
        if (marker != StartOfScan)
            continue;
        for (;;) {
            const auto *lead = static_cast<const unsigned char *>(std::memchr(data + at, Lead, size - at));
            if (lead == nullptr)
                return std::nullopt;
            at = lead - data;
            qsizetype next = at + 1;
            while (next < size && data[next] == Lead)
                ++next;
            if (next >= size)
                return std::nullopt;
            if (data[next] != 0 && !isRestart(data[next]))
                break;
            at = next + 1;
        }
    }
    return std::nullopt;
}

} // namespace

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
    if (pictureEnd(bytes) != bytes.size())
        return false;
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
