/*
 * Builds a half-circle protractor and a 100 mm ruler on a shared base that keeps a pivot and an
 * angle. A drag on a handle works out a new pivot or angle and hands it to place(), which moves
 * the handles along with the body. Outline, handle places and scale are all given in the
 * instrument's own frame, and frame() maps them to the board.
 */
#include "FlatInstruments.h"

#include "BoardLook.h"

#include <QtMath>

namespace {

constexpr qreal ProtractorRadius = 184;
constexpr qreal ProtractorFoot = 60;
constexpr int RulerMillimetres = 100;
constexpr qreal Millimetre = 96 / 25.4;

// The path starts at the foot, so arcTo() itself adds the right side from (184, 60) up to (184, 0)
// before it sweeps over the top to (-184, 0).
QPainterPath protractorOutline()
{
    constexpr qreal Radius = ProtractorRadius;
    QPainterPath outline({Radius, ProtractorFoot});
    outline.arcTo(-Radius, -Radius, 2 * Radius, 2 * Radius, 0, 180);
    outline.lineTo(-Radius, ProtractorFoot);
    outline.closeSubpath();
    return outline;
}

QPainterPath rulerOutline()
{
    constexpr qreal End = 14;
    QPainterPath outline;
    outline.addRoundedRect(-End, 0, RulerMillimetres * Millimetre + 2 * End, 104, 6, 6);
    return outline;
}

qreal tickLength(int tick)
{
    if (tick % 10 == 0)
        return 18;
    return tick % 5 == 0 ? 13 : 8;
}

} // namespace

FlatInstrument::FlatInstrument(QObject *parent, const QString &name, QPointF start,
                               const QPainterPath &outline)
    : Instrument(parent, name)
    , m_start(start)
    , m_outline(outline)
{}

void FlatInstrument::addMoveHandle(DragControl &handle, QPointF inFrame)
{
    m_handlePlaces.emplace_back(&handle, inFrame);
    addPlacingHandle(handle, "open_with", [this, &handle](QPointF pointer) {
        // The pivot shifts by the gap between pointer and handle, which brings the handle under
        // the pointer at an unchanged angle. The handle must still be at its old place when this
        // is worked out.
        place(m_pivot + pointer - handle.position(), m_angle);
    });
}

void FlatInstrument::addRotateHandle(DragControl &handle, qreal direction, qreal distance)
{
    m_handlePlaces.emplace_back(&handle, QTransform().rotate(direction).map(QPointF(distance, 0)));
    addTurningHandle(handle, "rotate_right", [this, direction](QPointF pointer) {
        const QPointF reach = pointer - m_pivot;
        // Only the pointer's direction from the pivot counts, not its distance. For the handle at
        // 170 degrees, a pointer straight to the left is at 180 and gives an angle of 10.
        place(m_pivot, qRadiansToDegrees(std::atan2(reach.y(), reach.x())) - direction);
    });
}

void FlatInstrument::place(QPointF pivot, qreal angle)
{
    m_pivot = pivot;
    m_angle = angle;
    for (const auto &[handle, inFrame] : m_handlePlaces)
        handle->setPosition(frame().map(inFrame));
}

QTransform FlatInstrument::frame() const
{
    return QTransform::fromTranslate(m_pivot.x(), m_pivot.y()).rotate(m_angle);
}

void FlatInstrument::paintBody(QPainter &painter) const
{
    painter.setTransform(frame(), true);
    painter.setPen(BoardLook::Steel);
    painter.setBrush(BoardLook::Plastic);
    painter.drawPath(m_outline);
    painter.setPen(QPen(BoardLook::Engraving, 0.8, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    paintScale(painter);
}

Protractor::Protractor(QObject *parent, const QString &name)
    : FlatInstrument(parent, name, {238, 297}, protractorOutline())
{
    addMoveHandle(protractormove, {0, 37});
    addRotateHandle(protractorrotate, 10, 120);
    addRotateHandle(protractorrotate2, 170, 120);
}

void Protractor::paintScale(QPainter &painter) const
{
    constexpr qreal Radius = ProtractorRadius;
    painter.drawLine(QLineF(-Radius + 58, 0, Radius - 58, 0));
    painter.drawLine(QLineF(0, 8, 0, -Radius + 58));
    painter.drawEllipse(QPointF(), 4, 4);

    const QFont outer = BoardLook::font({"Inter"}, 12, QFont::DemiBold);
    const QFont inner = BoardLook::font({"Inter"}, 10);
    // A quarter turn back puts the outer 0 on the left. The inner scale counts the other way, so
    // the tick for 30 also reads 150. The painter is still turned when the loop ends.
    painter.rotate(-90);
    for (int degrees = 0; degrees <= 180; ++degrees) {
        painter.drawLine(QLineF(0, -Radius, 0, -Radius + tickLength(degrees)));
        if (degrees % 10 == 0) {
            painter.setFont(outer);
            BoardLook::drawCentredText(painter, {0, -Radius + 28}, QString::number(degrees));
            painter.setFont(inner);
            BoardLook::drawCentredText(painter, {0, -Radius + 46}, QString::number(180 - degrees));
        }
        painter.rotate(1);
    }
}

Ruler::Ruler(QObject *parent, const QString &name)
    : FlatInstrument(parent, name, {30, 470}, rulerOutline())
{
    addMoveHandle(rulermove, {210, 78.8});
    addRotateHandle(rulerrotate, 10, 370);
}

void Ruler::paintScale(QPainter &painter) const
{
    painter.setFont(BoardLook::font({"Inter"}, 14, QFont::DemiBold));
    for (int millimetres = 0; millimetres <= RulerMillimetres; ++millimetres) {
        // At 96 units to the inch, 30 mm falls at x 113.4 and is labelled 3.
        const qreal x = millimetres * Millimetre;
        painter.drawLine(QLineF(x, 0, x, tickLength(millimetres)));
        if (millimetres % 10 == 0)
            BoardLook::drawCentredText(painter, {x, 30}, QString::number(millimetres / 10));
    }
    BoardLook::drawCentredText(painter, {8, 52}, "cm");
}
