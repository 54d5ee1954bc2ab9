/*
 * Works out how many device pixels one item unit covers, and asks for a repaint when the window's
 * size or pixel ratio changes.
 */
#include "SharpItem.h"

#include <QQuickWindow>

#include <algorithm>

SharpItem::SharpItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

qreal SharpItem::deviceScale() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QRectF unit = mapRectToScene(QRectF(0, 0, 1, 1));
    // The larger side counts: a stage scaled 2 by 3 at a pixel ratio of 2 gives 6.
    const qreal scale = std::max(unit.width(), unit.height());
    // An item scaled to nothing shows nothing, and is drawn for the window's own pixels meanwhile.
    return (scale > 0 ? scale : 1) * ratio;
}

void SharpItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange && value.window) {
        // The unique connection keeps a return to the same window from doubling the updates.
        connect(value.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
        connect(value.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    }
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}
