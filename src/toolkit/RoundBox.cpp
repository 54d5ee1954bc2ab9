#include "RoundBox.h"

#include "PictureShelf.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool paintedOnSoftwareRenderer = true;

/// What the corners of a box look like, in the pixels that they are drawn in.
struct CornerLook
{
    int radius = 0;
    QRgb fill = 0;
    QRgb edge = 0;
    int edgeWidth = 0;

    friend bool operator==(const CornerLook &, const CornerLook &) = default;
};

size_t qHash(const CornerLook &look, size_t seed = 0)
{
    return qHashMulti(seed, look.radius, look.fill, look.edge, look.edgeWidth);
}

/// A round box as wide and high as twice its radius: its four quarters are the four corners.
QImage drawCorners(const CornerLook &look)
{
    const int side = 2 * look.radius;
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    const QRectF whole(0, 0, side, side);
    if (look.edgeWidth > 0) {
        painter.setBrush(QColor::fromRgba(look.edge));
        painter.drawEllipse(whole);
    }
    const qreal inset = look.edgeWidth;
    if (look.radius > inset) {
        painter.setBrush(QColor::fromRgba(look.fill));
        painter.drawEllipse(whole.adjusted(inset, inset, -inset, -inset));
    }
    return picture;
}

PictureShelf<CornerLook> &cornerShelf()
{
    static PictureShelf<CornerLook> shelf(drawCorners);
    return shelf;
}

/// A box to draw, in the units of whoever draws it.
struct Box
{
    QRectF rect;
    qreal radius = 0;
    qreal edgeWidth = 0;
    QColor fill;
    QColor edge;

    bool hasFill() const { return fill.alpha() > 0; }
    bool hasEdge() const { return edgeWidth > 0 && edge.alpha() > 0; }
};

enum class Piece { Fill, Edge };
/// Top left, top right, bottom left, bottom right.
enum class Quarter { TopLeft, TopRight, BottomLeft, BottomRight };

/// Cuts a box into its corners and the straight pieces between them, which neither overlap nor leave a gap.
/// The radius is taken to be at least the edge's width and at most half the box's width and height.
template<typename CornerSink, typename PieceSink>
void cutUp(const Box &box, CornerSink corner, PieceSink piece)
{
    const QRectF &r = box.rect;
    const qreal e = box.hasEdge() ? box.edgeWidth : 0;
    const qreal round = box.radius;
    const auto put = [&](qreal x, qreal y, qreal width, qreal height, Piece kind) {
        if (width > 0 && height > 0 && (kind == Piece::Edge ? e > 0 : box.hasFill()))
            piece(QRectF(x, y, width, height), kind);
    };
    if (round > 0) {
        corner(QRectF(r.left(), r.top(), round, round), Quarter::TopLeft);
        corner(QRectF(r.right() - round, r.top(), round, round), Quarter::TopRight);
        corner(QRectF(r.left(), r.bottom() - round, round, round), Quarter::BottomLeft);
        corner(QRectF(r.right() - round, r.bottom() - round, round, round), Quarter::BottomRight);
    }
    // The corners of a square box are the ends of its top and bottom edges.
    const qreal inner = round > 0 ? round : 0;
    const qreal capWidth = r.width() - 2 * inner;
    const qreal capLeft = r.left() + inner;
    const qreal capHeight = round > 0 ? round : e;
    put(capLeft, r.top(), capWidth, e, Piece::Edge);
    put(capLeft, r.top() + e, capWidth, capHeight - e, Piece::Fill);
    put(capLeft, r.bottom() - capHeight, capWidth, capHeight - e, Piece::Fill);
    put(capLeft, r.bottom() - e, capWidth, e, Piece::Edge);
    const qreal middleTop = r.top() + capHeight;
    const qreal middleHeight = r.height() - 2 * capHeight;
    put(r.left(), middleTop, e, middleHeight, Piece::Edge);
    put(r.left() + e, middleTop, r.width() - 2 * e, middleHeight, Piece::Fill);
    put(r.right() - e, middleTop, e, middleHeight, Piece::Edge);
}

/// The radius that a box of this size can have, in whole pixels, and at least its edge.
int fittedRadius(qreal radius, qreal width, qreal height, int edgeWidth)
{
    const int round = int(std::floor(std::min({radius, width / 2, height / 2})));
    return round > 0 ? std::max(round, edgeWidth) : 0;
}

QRect quarterOf(const QImage &corners, Quarter quarter)
{
    const int half = corners.width() / 2;
    const bool right = quarter == Quarter::TopRight || quarter == Quarter::BottomRight;
    const bool bottom = quarter == Quarter::BottomLeft || quarter == Quarter::BottomRight;
    return QRect(right ? half : 0, bottom ? half : 0, half, half);
}

CornerLook lookOf(const Box &box, int radius, int edgeWidth)
{
    return {radius, box.fill.rgba(), box.hasEdge() ? box.edge.rgba() : 0u, box.hasEdge() ? edgeWidth : 0};
}

/// Qt's raster engine hands a fill of more rows than this to its threads and waits for them, which costs more
/// than the fill of a box and makes the frame wait on whatever else the device is busy with.
constexpr int RowsFilledAtOnce = 95;

void fillInBands(QPainter &painter, const QRect &area, const QColor &colour)
{
    for (int top = area.top(); top <= area.bottom(); top += RowsFilledAtOnce) {
        const int rows = std::min(RowsFilledAtOnce, area.bottom() + 1 - top);
        painter.fillRect(QRect(area.left(), top, area.width(), rows), colour);
    }
}

/// Paints a box through the software renderer's painter, in whole device pixels wherever the box is only
/// moved and scaled.
class PaintedBoxNode : public QSGRenderNode
{
public:
    explicit PaintedBoxNode(QQuickWindow &window)
        : m_window(window)
    {}

    void setBox(const Box &box)
    {
        m_box = box;
        markDirty(QSGNode::DirtyMaterial);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_box.rect; }

    void render(const RenderState *state) override
    {
        auto *painter = static_cast<QPainter *>(
            m_window.rendererInterface()->getResource(&m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // The clip is in the window's units, so it is set before the box's own transform. The software
        // renderer hands a box that lies wholly outside what clips it an empty region: none of it shows.
        if (const QRegion *clip = state->clipRegion()) {
            if (clip->isEmpty())
                return;
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        }
        painter->setOpacity(inheritedOpacity());
        const QTransform toWindow = matrix()->toTransform();
        const qreal ratio = painter->device()->devicePixelRatio();
        const QTransform toDevice = toWindow * QTransform::fromScale(ratio, ratio);
        if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0) {
            paintTransformed(*painter, toWindow);
            return;
        }
        const QRectF mapped = toDevice.mapRect(m_box.rect);
        const QRect device(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                           QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
        if (device.isEmpty())
            return;
        const qreal scale = std::min(toDevice.m11(), toDevice.m22());
        const int edgeWidth = m_box.hasEdge() ? std::max(1, qRound(m_box.edgeWidth * scale)) : 0;
        const int radius = fittedRadius(m_box.radius * scale, device.width(), device.height(), edgeWidth);
        Box inDevice = m_box;
        inDevice.rect = device;
        inDevice.radius = radius;
        inDevice.edgeWidth = edgeWidth;

        painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        const QImage corners =
            radius > 0 ? cornerShelf().picture(lookOf(m_box, radius, edgeWidth)) : QImage();
        cutUp(
            inDevice,
            [&](const QRectF &target, Quarter quarter) {
                painter->drawImage(target.toRect(), corners, quarterOf(corners, quarter));
            },
            [&](const QRectF &target, Piece kind) {
                fillInBands(*painter, target.toRect(), kind == Piece::Edge ? m_box.edge : m_box.fill);
            });
    }

private:
    /// A turned box has no whole pixels to keep to.
    void paintTransformed(QPainter &painter, const QTransform &toWindow) const
    {
        painter.setTransform(toWindow);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal half = m_box.hasEdge() ? m_box.edgeWidth / 2 : 0;
        painter.setPen(m_box.hasEdge() ? QPen(m_box.edge, m_box.edgeWidth) : QPen(Qt::NoPen));
        painter.setBrush(m_box.hasFill() ? QBrush(m_box.fill) : QBrush(Qt::NoBrush));
        const qreal round = std::min({m_box.radius, m_box.rect.width() / 2, m_box.rect.height() / 2});
        painter.drawRoundedRect(m_box.rect.adjusted(half, half, -half, -half), std::max(0.0, round - half),
                                std::max(0.0, round - half));
    }

    QQuickWindow &m_window;
    Box m_box;
};

/// The same pieces as nodes of their own, for renderers that draw with the graphics card, whose triangles
/// meet without seams. The corners are drawn in device pixels, and shown at the box's scale.
class ComposedBoxNode : public QSGNode
{
public:
    ComposedBoxNode() = default;
    ComposedBoxNode(const ComposedBoxNode &) = delete;
    ComposedBoxNode &operator=(const ComposedBoxNode &) = delete;
    // The pieces show the corners' texture, so they go first.
    ~ComposedBoxNode() override { removePieces(); }

    void setBox(QQuickWindow &window, const Box &box, qreal deviceScale)
    {
        removePieces();
        m_texture.reset();

        const int edgeWidth = box.hasEdge() ? std::max(1, qRound(box.edgeWidth * deviceScale)) : 0;
        const int deviceRadius = fittedRadius(box.radius * deviceScale, box.rect.width() * deviceScale,
                                              box.rect.height() * deviceScale, edgeWidth);
        Box inUnits = box;
        inUnits.radius = deviceRadius / deviceScale;
        inUnits.edgeWidth = edgeWidth / deviceScale;
        QImage corners;
        if (deviceRadius > 0) {
            corners = cornerShelf().picture(lookOf(box, deviceRadius, edgeWidth));
            m_texture.reset(window.createTextureFromImage(corners));
            m_texture->setFiltering(QSGTexture::Linear);
        }
        cutUp(
            inUnits,
            [&](const QRectF &target, Quarter quarter) {
                auto node = std::unique_ptr<QSGImageNode>(window.createImageNode());
                node->setTexture(m_texture.get());
                node->setRect(target);
                node->setSourceRect(quarterOf(corners, quarter));
                node->setFiltering(QSGTexture::Linear);
                append(std::move(node));
            },
            [&](const QRectF &target, Piece kind) {
                auto node = std::unique_ptr<QSGRectangleNode>(window.createRectangleNode());
                node->setRect(target);
                node->setColor(kind == Piece::Edge ? box.edge : box.fill);
                append(std::move(node));
            });
    }

private:
    /// The node's own child from now on.
    void append(std::unique_ptr<QSGNode> node) { appendChildNode(node.release()); }

    void removePieces()
    {
        while (QSGNode *piece = firstChild()) {
            removeChildNode(piece);
            delete piece;
        }
    }

    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace

void RoundBoxBorder::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
}

void RoundBoxBorder::setWidth(qreal width)
{
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    emit changed();
}

RoundBox::RoundBox(QQuickItem *parent)
    : SharpItem(parent)
{
    connect(&m_border, &RoundBoxBorder::changed, this, &QQuickItem::update);
}

void RoundBox::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void RoundBox::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void RoundBox::paintOnSoftwareRenderer(bool painted)
{
    paintedOnSoftwareRenderer = painted;
}

QSGNode *RoundBox::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const Box box{.rect = boundingRect(),
                  .radius = std::max(0.0, m_radius),
                  .edgeWidth = m_border.width(),
                  .fill = m_color,
                  .edge = m_border.color()};
    if (box.rect.isEmpty() || (!box.hasFill() && !box.hasEdge())) {
        delete old;
        return nullptr;
    }
    QQuickWindow &on = *window();
    if (on.rendererInterface()->graphicsApi() == QSGRendererInterface::Software &&
        paintedOnSoftwareRenderer) {
        auto *node = dynamic_cast<PaintedBoxNode *>(old);
        if (!node) {
            delete old;
            node = new PaintedBoxNode(on);
        }
        node->setBox(box);
        return node;
    }
    auto *node = dynamic_cast<ComposedBoxNode *>(old);
    if (!node) {
        delete old;
        node = new ComposedBoxNode;
    }
    node->setBox(on, box, deviceScale());
    return node;
}
