#pragma once

#include "toolkit/Element.h"

#include <QImage>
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
    bool isLoaded() const { return !m_picture.isNull(); }

signals:
    void placeChanged();
    void pictureChanged();

private:
    QRectF m_place;
    QImage m_picture;
};

/// Draws a picture shrunk smoothly to the item's size.
class ThumbnailItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture MEMBER m_picture NOTIFY pictureChanged)

public:
    explicit ThumbnailItem(QQuickItem *parent = nullptr);

signals:
    void pictureChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    QImage m_picture;
};
