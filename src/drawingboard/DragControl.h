#pragma once

#include "toolkit/Element.h"

#include <QPointF>

/// A control that is dragged rather than tapped. Its art is a DragArea, and points are in the board's units.
class DragControl : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Element::Element;

    QPointF position() const { return {x(), y()}; }
    void setPosition(QPointF position)
    {
        setX(position.x());
        setY(position.y());
    }

signals:
    void pressed(QPointF point);
    void moved(QPointF point);
    /// Ends every drag, wherever the pointer is let go and also when something takes it away.
    void released();
};
