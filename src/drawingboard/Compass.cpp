/*
 * Places the three handles of the compass and turns a drag of the hinge into an arc. A press on
 * the hinge fixes the radius and emits arcStarted, each move emits arcReached with the pencil's
 * new place, and the release emits arcEnded. All geometry is read back from the handles'
 * positions. The first use of a handle sets m_dragged, which swaps the drawn legs for the guide
 * line until the starting place is taken again.
 */
#include "Compass.h"

#include "BoardLook.h"
#include "platform/Log.h"

namespace {

constexpr qreal GuideWidth = 5;
constexpr qreal LegHeight = 130;
constexpr qreal GripHeight = 30;

} // namespace

Compass::Compass(QObject *parent, const QString &name)
    : Instrument(parent, name)
{
    addPlacingHandle(compassmove, "open_with", [this](QPointF pointer) { compassmoved(pointer); });
    addTurningHandle(compassdraw, "rotate_right", [this](QPointF pointer) { compassrotate(pointer); });
    addPlacingHandle(moved, "edit", [this](QPointF pointer) { compasspencilmovepress(pointer); });
    connect(&compassdraw, &DragControl::pressed, this, &Compass::rotatecompass);
    connect(&compassdraw, &DragControl::released, this, &Compass::arcEnded);
}

void Compass::takeStartingPlace()
{
    compassmove.setPosition({157.6, 407.65});
    compassdraw.setPosition({238.05, 408.65});
    moved.setPosition({318.9, 408.15});
    m_dragged = false;
}

void Compass::compassmoved(QPointF pointer)
{
    // The shift is worked out before the loop, since moving the first handle changes centre().
    const QPointF shift = pointer - centre();
    for (DragControl *part : {&compassmove, &compassdraw, &moved})
        part->setPosition(part->position() + shift);
    m_dragged = true;
}

void Compass::compasspencilmovepress(QPointF pointer)
{
    moved.setPosition(pointer);
    compassdraw.setPosition((centre() + pointer) / 2);
    m_dragged = true;
}

void Compass::rotatecompass()
{
    // Kept for the whole drag, so the pointer's distance from the centre cannot change the radius.
    m_hingeDistance = QLineF(centre(), hinge()).length();
    qCDebug(plannerLog) << "hinge distance" << m_hingeDistance;
    m_dragged = true;
    update();
    emit arcStarted(centre(), pencil());
}

void Compass::compassrotate(QPointF pointer)
{
    // Just the pointer's direction counts. With the centre at (100, 100), a hinge distance of 50
    // and the pointer at (100, 300), the hinge goes to (100, 150) and the pencil to (100, 200).
    const QPointF toHinge = QLineF::fromPolar(m_hingeDistance, QLineF(centre(), pointer).angle()).p2();
    compassdraw.setPosition(centre() + toHinge);
    moved.setPosition(centre() + 2 * toHinge);
    emit arcReached(pencil());
}

QRectF Compass::bodyBounds() const
{
    const QRectF span = QRectF(centre(), pencil()).normalized();
    // The joint stands 130 above the hinge and the grip 30 above that, so the undragged body
    // reaches 160 higher than the line between the points.
    return m_dragged ? span : span.adjusted(0, -LegHeight - GripHeight, 0, 0);
}

void Compass::paintBody(QPainter &painter) const
{
    if (m_dragged)
        return;
    const QPointF joint = hinge() - QPointF(0, LegHeight);
    painter.setPen(QPen(BoardLook::Steel, 2, Qt::DotLine));
    painter.drawLine(centre(), pencil());
    painter.setPen(QPen(BoardLook::Steel, 8, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF end : {centre(), pencil(), joint - QPointF(0, GripHeight)})
        painter.drawLine(joint, end);
    painter.setPen(QPen(BoardLook::Engraving, 5));
    painter.setBrush(BoardLook::White);
    painter.drawEllipse(joint, 9, 9);
}

void Compass::paintGuideLine(QPainter &painter) const
{
    // The backdrop calls this directly, so a compass that is put away has to be ruled out here.
    if (!isVisible() || !m_dragged)
        return;
    painter.setPen(QPen(BoardLook::Black, GuideWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre(), pencil());
}
