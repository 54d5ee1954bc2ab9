/*
 * Pairs a picture with the item that paints it: the item listens to the picture's signal and
 * repaints when a new one is set. A null picture counts as not loaded, and nothing is drawn for
 * it.
 */
#pragma once

#include "toolkit/Element.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

/// A picture, and the place at which a small copy of it is shown.
class Thumbnail : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QRectF place MEMBER m_place NOTIFY placeChanged)
    Q_PROPERTY(QImage picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY pictureChanged)

public:
    using Element::Element;

    void setPlace(const QRectF &place) { change(m_place, place, &Thumbnail::placeChanged); }

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture) { change(m_picture, picture, &Thumbnail::pictureChanged); }
    // Derived from the picture, so the loaded property shares pictureChanged.
    bool isLoaded() const { return !m_picture.isNull(); }

signals:
    void placeChanged();
    void pictureChanged();

private:
    QRectF m_place;
    QImage m_picture;
};

/// Draws the picture of a Thumbnail shrunk smoothly to the item's size.
class ThumbnailItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Thumbnail *thumbnail READ thumbnail WRITE setThumbnail NOTIFY thumbnailChanged)

public:
    explicit ThumbnailItem(QQuickItem *parent = nullptr);

    Thumbnail *thumbnail() const { return m_thumbnail; }
    void setThumbnail(Thumbnail *thumbnail);

signals:
    void thumbnailChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    // Turns null if the Thumbnail is destroyed first, and painting then finds nothing to draw.
    QPointer<Thumbnail> m_thumbnail;
    // Kept so that the former thumbnail can be cut off when another takes its place.
    QMetaObject::Connection m_pictureChanges;
};
