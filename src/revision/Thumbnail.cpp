#include "Thumbnail.h"

#include <QQuickWindow>
#include <QSGImageNode>

ThumbnailItem::ThumbnailItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &ThumbnailItem::pictureChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QSGNode *ThumbnailItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    delete old;
    if (m_picture.isNull() || size().isEmpty())
        return nullptr;

    // The renderer's own filter drops thin lines if it has to shrink a picture to less than half.
    const QImage small =
        m_picture.scaled((size() * 2).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QSGImageNode *node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(small));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(small.rect());
    node->setRect(boundingRect());
    return node;
}
