#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>

enum class PenType { FreeStroke = 1, StraightLine, CompassArc };

struct LineStyle
{
    int thickness;
    QColor colour;
    qreal alpha;
};

/// What one press of a pen leaves, from the press to the release.
class Stroke
{
public:
    Stroke(PenType type, const LineStyle &style, QPointF start);
    /// An arc begins with a cross on its centre.
    static Stroke arc(const LineStyle &style, QPointF centre, QPointF pencil);

    /// A straight line moves its end there; any other stroke grows by a segment.
    void drawTo(QPointF point);

    bool isStraight() const { return m_type == PenType::StraightLine; }
    qreal alpha() const { return m_style.alpha; }
    QRectF bounds() const { return m_bounds; }
    QRectF lastSegmentBounds() const { return boundsOf(lastSegment()); }

    /// As one shape, so that it is no darker where it crosses itself.
    void paint(QPainter &painter) const;
    /// These two leave the stroke's alpha to whoever shows what they paint.
    void paintOpaque(QPainter &painter) const;
    void paintLastSegment(QPainter &painter) const;

private:
    QLineF lastSegment() const;
    QRectF boundsOf(const QLineF &segment) const;
    QPainterPath path() const;
    QPen pen() const;

    PenType m_type;
    LineStyle m_style;
    /// What the press itself marks: a dot, a cross or nothing.
    QPainterPath m_opening;
    QList<QPointF> m_points;
    QRectF m_bounds;
};
