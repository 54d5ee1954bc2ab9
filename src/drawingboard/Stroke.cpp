/*
 * Collects the points of one pen stroke and turns them into a path with rounded corners, painted
 * whole or by its newest segment. Each drawTo updates the points and the bounds together, so the
 * bounds cover the opening mark and all that has been drawn. The painting methods share one pen,
 * whose width also decides how far the bounds reach.
 */
#include "Stroke.h"

#include "BoardLook.h"

namespace {

constexpr qreal Hairline = 0.6;
constexpr QPointF DotLength(0.2, 0.2);
constexpr qreal CrossArm = 5;
constexpr qreal LongestRounding = 6;

/// Where the rounding of a corner meets the segment to one of its neighbours.
QPointF roundingEnd(QPointF corner, QPointF neighbour)
{
    // The rounding starts 6 units from the corner, but never beyond the middle of the segment, so
    // that the roundings at its two ends cannot overlap. A segment of 30 gives 6 / 30 = 0.2 of its
    // length; one of 8 would give 0.75 and is held to 0.5.
    const QLineF segment(corner, neighbour);
    return segment.pointAt(std::min(0.5, LongestRounding / segment.length()));
}

} // namespace

// The bounds are worked out from the style and the points, so m_bounds has to stay declared after
// both.
Stroke::Stroke(PenType type, const LineStyle &style, QPointF start)
    : m_type(type)
    , m_style(style)
    , m_points{start}
    , m_bounds(lastSegmentBounds())
{
    if (type == PenType::FreeStroke) {
        m_opening.moveTo(start);
        m_opening.lineTo(start + DotLength);
    }
}

Stroke Stroke::arc(const LineStyle &style, QPointF centre, QPointF pencil)
{
    Stroke arc(PenType::CompassArc, style, pencil);
    for (const QPointF arm : {QPointF(CrossArm, 0), QPointF(0, CrossArm)}) {
        arc.m_opening.moveTo(centre - arm);
        arc.m_opening.lineTo(centre + arm);
        arc.m_bounds |= arc.boundsOf({centre - arm, centre + arm});
    }
    return arc;
}

void Stroke::drawTo(QPointF point)
{
    // Only the start is kept, and the bounds begin again, or they would still cover every earlier
    // position of the line's end.
    if (isStraight()) {
        m_points.resize(1);
        m_bounds = {};
    }
    if (point != m_points.last())
        m_points.append(point);
    m_bounds |= lastSegmentBounds();
}

void Stroke::paint(QPainter &painter) const
{
    painter.setOpacity(m_style.alpha);
    paintOpaque(painter);
    painter.setOpacity(1);
}

void Stroke::paintOpaque(QPainter &painter) const
{
    // Filled as an outline, because Qt draws a pen of a pixel or less piece by piece.
    QPainterPathStroker stroker(pen());
    stroker.setCurveThreshold(0.05);
    painter.fillPath(stroker.createStroke(path()), m_style.colour);
}

void Stroke::paintLastSegment(QPainter &painter) const
{
    painter.setPen(pen());
    painter.drawLine(lastSegment());
}

QLineF Stroke::lastSegment() const
{
    // After the press there is one point only, and the segment then runs from that point to
    // itself.
    return {m_points[std::max<qsizetype>(0, m_points.size() - 2)], m_points.last()};
}

QRectF Stroke::boundsOf(const QLineF &segment) const
{
    // Half the pen's width and a margin of 2: a thickness of 10 reaches 7 to every side. Without
    // normalized(), a line drawn leftwards or upwards would have a negative size, and the
    // adjustment would shrink it.
    const qreal reach = pen().widthF() / 2 + 2;
    return QRectF(segment.p1(), segment.p2()).normalized().adjusted(-reach, -reach, reach, reach);
}

QPainterPath Stroke::path() const
{
    QPainterPath path = m_opening;
    path.moveTo(m_points.first());
    // Only inner points are corners. With one or two points the loop does not run, and the path is
    // a plain line.
    for (qsizetype i = 1; i + 1 < m_points.size(); ++i) {
        path.lineTo(roundingEnd(m_points[i], m_points[i - 1]));
        path.quadTo(m_points[i], roundingEnd(m_points[i], m_points[i + 1]));
    }
    path.lineTo(m_points.last());
    return path;
}

QPen Stroke::pen() const
{
    // Qt takes a pen of width 0 as one pixel wide at any scale, so thin lines get a real width
    // instead.
    return {m_style.colour, std::max<qreal>(m_style.thickness, Hairline), Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin};
}
