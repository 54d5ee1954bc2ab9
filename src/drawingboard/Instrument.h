#pragma once

#include "DragControl.h"
#include "toolkit/Control.h"

#include <QRectF>

class QPainter;

/// Something that lies over the drawing and is worked by its handles. It shows while it is on the board.
class Instrument : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Instrument(QObject *parent, const QString &name);

    /// Puts it away, or brings it out in its starting place.
    void toggle();
    void putAway();
    void paint(QPainter &painter) const;

signals:
    /// What it paints has changed within this area.
    void changed(const QRectF &area);
    /// One of its handles has been pressed.
    void used();

protected:
    using Step = std::function<void(QPointF pointer)>;

    /// A handle that follows the pointer wherever it goes.
    void addTurningHandle(DragControl &handle, const QString &icon, const Step &step);
    /// A handle that ends up under the pointer, and so follows it only over the paper, where it can be
    /// reached.
    void addPlacingHandle(DragControl &handle, const QString &icon, const Step &step);
    /// To be called when it has moved or changed its look.
    void update();

    virtual void takeStartingPlace() = 0;
    virtual QRectF bodyBounds() const = 0;
    virtual void paintBody(QPainter &painter) const = 0;

private:
    struct Handle
    {
        const DragControl *control;
        QString icon;
    };

    std::vector<Handle> m_handles;
    QRectF m_painted;
};
