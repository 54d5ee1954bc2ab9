/*
 * Composes the board from four cached layers, bottom to top: backdrop, finished items, instruments
 * and live stroke. Signals from the board's parts either mark an area of a layer stale or paint an
 * addition straight onto it, and then ask for that part of the item to be updated. Stale areas are
 * painted again when paint() fetches the layer's image. The layers read m_board when they paint,
 * not when they are built.
 */
#include "BoardSurface.h"

#include "BoardLook.h"

#include <QQuickWindow>

BoardSurface::BoardSurface(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_backdrop([this](QPainter &painter, const QRectF &) {
        m_board->paintBackdrop(painter, m_board->photos.container.isVisible());
    })
    , m_finished(
          [this](QPainter &painter, const QRectF &area) { m_board->drawing.paintFinished(painter, area); })
    , m_instruments(
          [this](QPainter &painter, const QRectF &) { m_board->instruments.paintWithHandles(painter); })
    , m_liveStroke([this](QPainter &painter, const QRectF &) {
        if (const auto &stroke = m_board->drawing.liveStroke())
            stroke->paintOpaque(painter);
    })
{
    setImplicitSize(BoardLook::Surface.width(), BoardLook::Surface.height());
    // The backdrop fills the whole surface with white first, so nothing behind the item needs to
    // show through.
    setOpaquePainting(true);
    // Filtering would only blur it where the board stands between two pixels.
    setSmooth(false);
}

// The connections wait until here because m_board is a required property that QML sets after the
// constructor has run.
void BoardSurface::componentComplete()
{
    QQuickPaintedItem::componentComplete();

    const auto repaintBackdrop = [this] { repaint(m_backdrop, BoardLook::Surface); };
    connect(&m_board->paper, &BoardPaper::changed, this, repaintBackdrop);
    connect(&m_board->photos.container, &PhotoLayer::changed, this, repaintBackdrop);

    const auto repainting = [this](CachedLayer &layer) {
        return [this, &layer](const QRectF &area) { repaint(layer, area); };
    };
    connect(&m_board->instruments, &BoardInstruments::changed, this, repainting(m_instruments));
    // The compass's guide line is painted on the backdrop, so a change to the compass makes both
    // that layer and the instruments stale.
    connect(&m_board->instruments.compass, &Compass::changed, this, repainting(m_backdrop));

    const Drawing *drawing = &m_board->drawing;
    // Taking an item away uncovers what lay beneath it, so the area is painted again from the
    // remaining items.
    connect(drawing, &Drawing::removed, this, repainting(m_finished));
    connect(drawing, &Drawing::liveStrokeChanged, this, repainting(m_liveStroke));
    // The newest item lies on top of the rest, so it can be painted over the layer without
    // touching the others.
    connect(drawing, &Drawing::added, this, [this, drawing](const QRectF &area) {
        m_finished.paintOver([&](QPainter &painter) { drawing->paintNewest(painter); });
        refresh(area);
    });
    // The signal is emitted while the stroke is live, which makes the dereference below valid.
    connect(drawing, &Drawing::liveStrokeGrew, this, [this, drawing](const QRectF &area) {
        m_liveStroke.paintOver([&](QPainter &painter) { drawing->liveStroke()->paintLastSegment(painter); });
        refresh(area);
    });
}

void BoardSurface::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    // An item can enter the same window again, and the unique connections then do not pile up.
    if (change == ItemSceneChange && data.window) {
        // The stage is scaled to the window.
        connect(data.window, &QWindow::widthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
        polish();
    }
}

void BoardSurface::updatePolish()
{
    // The texture gets the size at which the item is shown: with the stage scaled by 1.5, 480 by
    // 666 becomes 720 by 999. An unchanged size costs no repaint.
    const QSize shown = mapRectToScene(boundingRect()).size().toSize();
    if (shown != textureSize()) {
        setTextureSize(shown);
        update();
    }
}

void BoardSurface::paint(QPainter *painter)
{
    // The painter arrives scaled from item units to texture pixels. The size is taken from that
    // scale, which is then dropped so that the layers' images are copied pixel for pixel.
    const QSize pixels = painter->transform().mapRect(boundingRect()).size().toSize();
    painter->resetTransform();
    painter->drawImage(0, 0, m_backdrop.image(pixels));
    // A layer with nothing on it would cost a picture of the whole board to clear and to show, which is most
    // of the frame in which the board comes into sight. It is drawn whole when it gets something.
    if (m_board->drawing.hasFinishedItems())
        painter->drawImage(0, 0, m_finished.image(pixels));
    if (m_board->instruments.anyOut())
        painter->drawImage(0, 0, m_instruments.image(pixels));
    // This comes last, so the opacity set here affects no other layer.
    if (const auto &stroke = m_board->drawing.liveStroke()) {
        painter->setOpacity(stroke->alpha());
        painter->drawImage(0, 0, m_liveStroke.image(pixels));
    }
}

void BoardSurface::repaint(CachedLayer &layer, const QRectF &area)
{
    layer.invalidate(area);
    refresh(area);
}

void BoardSurface::refresh(const QRectF &area)
{
    // To update() an empty rectangle means everything.
    if (const QRect shown = area.toAlignedRect() & BoardLook::Surface; !shown.isEmpty())
        update(shown);
}
