/*
 * Paints a shrunken copy of a Thumbnail's picture through the scene graph. A change of thumbnail,
 * picture or item size asks for an update, and the next paint builds a new node with a new
 * texture.
 */
#include "Thumbnail.h"

#include <QQuickWindow>
#include <QSGImageNode>

ThumbnailItem::ThumbnailItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &ThumbnailItem::thumbnailChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void ThumbnailItem::setThumbnail(Thumbnail *thumbnail)
{
    if (m_thumbnail == thumbnail)
        return;
    // Without this the item would go on repainting for a picture that it no longer shows.
    disconnect(m_pictureChanges);
    m_thumbnail = thumbnail;
    if (thumbnail)
        m_pictureChanges = connect(thumbnail, &Thumbnail::pictureChanged, this, &QQuickItem::update);
    emit thumbnailChanged();
}

QSGNode *ThumbnailItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The old node goes on each path, including the one that returns nothing to draw.
    delete old;
    if (!m_thumbnail || m_thumbnail->picture().isNull() || size().isEmpty())
        return nullptr;
    const QImage &picture = m_thumbnail->picture();

    // The renderer's own filter drops thin lines if it has to shrink a picture to less than half.
    const QImage small =
        picture.scaled((size() * 2).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QSGImageNode *node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(small));
    // The texture is then deleted with its node, so nothing else has to free it.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(small.rect());
    node->setRect(boundingRect());
    return node;
}
