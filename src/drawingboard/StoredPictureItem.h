#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>

/// Shows a picture stretched to its own size.
class StoredPictureItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage picture MEMBER m_picture NOTIFY pictureChanged)

public:
    explicit StoredPictureItem(QQuickItem *parent = nullptr)
        : QQuickPaintedItem(parent)
    {
        connect(this, &StoredPictureItem::pictureChanged, this, [this] {
            // Keeps every pixel for a stage that is scaled up.
            setTextureSize(m_picture.size().boundedTo({1290, 1998}));
            update();
        });
    }

    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(boundingRect(), m_picture);
    }

signals:
    void pictureChanged();

private:
    QImage m_picture;
};
