/*
 * Keeps a layer as an image and a stale area in board units. Invalidating just widens that area;
 * the painting function runs when image() is next called. Additions go straight into the existing
 * image.
 */
#include "CachedLayer.h"

#include "BoardLook.h"

using BoardLook::Surface;

CachedLayer::CachedLayer(Painting painting)
    : m_painting(std::move(painting))
{}

void CachedLayer::paintOver(const std::function<void(QPainter &)> &addition)
{
    // Before the first image there is nothing to add to. The addition is not lost, as a new image
    // is painted whole.
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    painter.setRenderHints(BoardLook::Smooth);
    painter.setTransform(toPixels());
    addition(painter);
}

const QImage &CachedLayer::image(QSize pixels)
{
    // A new image holds undefined pixels, so all of it is marked stale and gets cleared below.
    if (m_image.size() != pixels) {
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_stale = Surface;
    }
    if (!m_stale.isEmpty())
        repaintStaleArea();
    return m_image;
}

void CachedLayer::repaintStaleArea()
{
    // Whole pixels, so that no seam shows around the area.
    const QRect stale = toPixels().mapRect(std::exchange(m_stale, {}) & Surface).toAlignedRect();
    // The clip and the clearing are in pixels; the painting then gets board units again. Its area
    // is mapped back from the rounded pixels, so items that touch just the widened edge are
    // painted too.
    paintOver([&](QPainter &painter) {
        painter.resetTransform();
        painter.setClipRect(stale);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(stale, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setTransform(toPixels());
        m_painting(painter, toPixels().inverted().mapRect(QRectF(stale)));
    });
}

QTransform CachedLayer::toPixels() const
{
    return QTransform::fromScale(qreal(m_image.width()) / Surface.width(),
                                 qreal(m_image.height()) / Surface.height());
}
