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
    const QRectF unit = mapRectToScene(QRectF(0, 0, 1, 1));
    return std::max(unit.width(), unit.height()) * (window() ? window()->effectiveDevicePixelRatio() : 1);
}

void SharpItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange && value.window) {
        connect(value.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
        connect(value.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    }
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}
