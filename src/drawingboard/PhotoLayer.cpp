/*
 * Reads a photo from a file, fits it to the board and paints it with an optional stamp on top.
 * paint() and picture() place the photo through the same photoFrame(), so the separate picture
 * matches the board.
 */
#include "PhotoLayer.h"

#include "BoardLook.h"

#include <QImageReader>

namespace {

constexpr qreal PhotoLeft = 25;
constexpr qreal PhotoWidth = 430;
// Enough to look sharp on a dense display.
constexpr qreal KeptWidth = 2 * PhotoWidth;
constexpr qint64 MostPixels = 64'000'000;
// The short side is stretched across the board, so a thin strip would become enormous too.
constexpr qint64 LongestStrip = 20;

constexpr QRectF StampBox(-140, -32, 280, 64);
constexpr qreal StampBorder = 4;

QTransform stampFrame()
{
    return QTransform::fromTranslate(250, 300).rotate(-60);
}

void paintStamp(QPainter &painter)
{
    const BoardLook::PainterScope scope(painter);
    painter.setTransform(stampFrame(), true);
    painter.setPen(QPen(BoardLook::StampInk, StampBorder));
    // Drawn 4 inside the box, the border of width 4 keeps clear of its edge, so picture() can take
    // the box as the stamp's bounds.
    painter.drawRoundedRect(StampBox.adjusted(StampBorder, StampBorder, -StampBorder, -StampBorder), 10, 10);
    painter.setFont(BoardLook::font({"Inter"}, 24, QFont::Bold));
    painter.drawText(StampBox, Qt::AlignCenter, "STUDENT PLANNER");
}

} // namespace

PhotoLayer::PhotoLayer(QObject *parent, const QString &name)
    : Element(parent, name)
{
    connect(this, &Element::visibleChanged, this, &PhotoLayer::changed);
}

QImage PhotoLayer::read(const QString &file)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    const qint64 shortSide = std::min(size.width(), size.height());
    const qint64 longSide = std::max(size.width(), size.height());
    // The size is checked before any pixels are decoded, and an unknown size counts as empty. 8000
    // by 8000 just passes; 600 by 12001 is refused as a strip. A null image tells the caller of a
    // refusal.
    if (size.isEmpty() || shortSide * longSide > MostPixels || longSide > shortSide * LongestStrip)
        return {};
    // Going by the short side works whether or not the photo is turned on reading. 3000 by 4000 is
    // scaled by 860 / 3000 to about 860 by 1147.
    if (shortSide > KeptWidth)
        reader.setScaledSize(size * (KeptWidth / shortSide));
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void PhotoLayer::setPhoto(const QImage &photo)
{
    m_photo = photo;
    emit changed();
}

void PhotoLayer::setStamped(bool stamped)
{
    change(m_stamped, stamped, &PhotoLayer::changed);
}

// Needs a photo, as a null one would make the divisor zero. The steps apply from last to first:
// centre on the origin, scale, turn, then move to the middle at x 240. A square photo is turned
// like a wide one.
QTransform PhotoLayer::photoFrame() const
{
    const bool portrait = m_photo.height() > m_photo.width();
    const qreal scale = PhotoWidth / (portrait ? m_photo.width() : m_photo.height());
    return QTransform::fromTranslate(PhotoLeft + PhotoWidth / 2, BoardLook::Paper.height() / 2.0)
        .rotate(portrait ? 0 : 90)
        .scale(scale, scale)
        .translate(-m_photo.width() / 2.0, -m_photo.height() / 2.0);
}

void PhotoLayer::paint(QPainter &painter) const
{
    if (!m_photo.isNull()) {
        const BoardLook::PainterScope scope(painter);
        painter.setTransform(photoFrame(), true);
        painter.drawImage(0, 0, m_photo);
    }
    if (m_stamped)
        paintStamp(painter);
}

QImage PhotoLayer::picture() const
{
    // The stamp's area counts even when there is no stamp, so the picture has a size without a
    // photo too.
    QRectF bounds = stampFrame().mapRect(StampBox);
    if (!m_photo.isNull())
        bounds |= photoFrame().mapRect(QRectF(m_photo.rect()));

    QImage picture(bounds.size().toSize(), QImage::Format_RGB32);
    picture.fill(BoardLook::White);
    QPainter painter(&picture);
    painter.setRenderHints(BoardLook::Smooth);
    painter.translate(-bounds.topLeft());
    paint(painter);
    return picture;
}
