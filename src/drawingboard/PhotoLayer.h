#pragma once

#include "toolkit/Element.h"

#include <QImage>

/// The board's one photo and the stamp over it.
class PhotoLayer : public Element
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    PhotoLayer(QObject *parent, const QString &name);

    /// Reads a photo, upright and no larger than the board has use for. Null if it is broken or enormous.
    /// Safe on any thread.
    static QImage read(const QString &file);

    /// A null photo leaves the board without one.
    void setPhoto(const QImage &photo);
    void setStamped(bool stamped);

    void paint(QPainter &painter) const;
    /// The whole photo and stamp on white, at their size on the board.
    QImage picture() const;

signals:
    void changed();

private:
    QTransform photoFrame() const;

    QImage m_photo;
    bool m_stamped = false;
};
