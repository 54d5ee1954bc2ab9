#pragma once

#include "Instrument.h"

/// A centre, a pencil and a hinge half-way between them. Dragging the hinge swings the pencil in an arc.
class Compass : public Instrument
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Compass(QObject *parent, const QString &name);

    /// The line from the centre to the pencil, which lies under the drawing and the photo.
    void paintGuideLine(QPainter &painter) const;

    CONTROL(DragControl, compassmove) // The centre.
    CONTROL(DragControl, compassdraw) // The hinge.
    CONTROL(DragControl, moved)       // The pencil.

signals:
    void arcStarted(QPointF centre, QPointF pencil);
    void arcReached(QPointF pencil);
    void arcEnded();

private:
    void takeStartingPlace() override;
    QRectF bodyBounds() const override;
    void paintBody(QPainter &painter) const override;

    void compassmoved(QPointF pointer);
    void compasspencilmovepress(QPointF pointer);
    void rotatecompass();
    void compassrotate(QPointF pointer);

    QPointF centre() const { return compassmove.position(); }
    QPointF hinge() const { return compassdraw.position(); }
    QPointF pencil() const { return moved.position(); }

    /// Until then it is drawn as a pair of compasses; afterwards the guide line stands for it.
    bool m_dragged = false;
    qreal m_hingeDistance = 0;
};
