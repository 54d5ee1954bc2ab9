#pragma once

#include <QImage>
#include <QTransform>

#include <functional>

class QPainter;

/// One layer of the board, kept in the display's own pixels and painted again only where it has changed.
/// Areas, and the painters that it hands out, are in the board's units.
class CachedLayer
{
public:
    /// Paints all of the layer that reaches into the area.
    using Painting = std::function<void(QPainter &, const QRectF &area)>;

    explicit CachedLayer(Painting painting);

    void invalidate(const QRectF &area) { m_stale |= area; }
    /// Adds to what is there, which is cheaper than painting an area again.
    void paintOver(const std::function<void(QPainter &)> &addition);

    /// The layer, up to date, in an image of this size.
    const QImage &image(QSize pixels);

private:
    QTransform toPixels() const;
    void repaintStaleArea();

    Painting m_painting;
    QImage m_image;
    QRectF m_stale;
};
