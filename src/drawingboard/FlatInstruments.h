#pragma once

#include "Instrument.h"

#include <QPainterPath>
#include <QTransform>

/// A piece of clear plastic with a scale, which is moved about and turned about its pivot.
/// Its handles and outline are given in its own frame, whose origin is the pivot.
class FlatInstrument : public Instrument
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    FlatInstrument(QObject *parent, const QString &name, QPointF start, const QPainterPath &outline);

    void addMoveHandle(DragControl &handle, QPointF inFrame);
    /// `direction` is in degrees, clockwise.
    void addRotateHandle(DragControl &handle, qreal direction, qreal distance);

    virtual void paintScale(QPainter &painter) const = 0;

private:
    void takeStartingPlace() override { place(m_start, 0); }
    QRectF bodyBounds() const override { return frame().mapRect(m_outline.boundingRect()); }
    void paintBody(QPainter &painter) const override;

    void place(QPointF pivot, qreal angle);
    QTransform frame() const;

    QPointF m_start;
    QPainterPath m_outline;
    std::vector<std::pair<DragControl *, QPointF>> m_handlePlaces;
    QPointF m_pivot;
    qreal m_angle = 0;
};

class Protractor : public FlatInstrument
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Protractor(QObject *parent, const QString &name);

    CONTROL(DragControl, protractormove)
    CONTROL(DragControl, protractorrotate)
    CONTROL(DragControl, protractorrotate2)

private:
    void paintScale(QPainter &painter) const override;
};

class Ruler : public FlatInstrument
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Ruler(QObject *parent, const QString &name);

    CONTROL(DragControl, rulermove)
    CONTROL(DragControl, rulerrotate)

private:
    void paintScale(QPainter &painter) const override;
};
