/*
 * Shows, hides and paints an instrument, and passes drags on its handles to the steps that the
 * subclass gave. Bringing out, putting away and dragging all end in update(), which reports the
 * area to repaint.
 */
#include "Instrument.h"

#include "BoardLook.h"

namespace {

constexpr qreal HandleRadius = 17;
constexpr int IconSize = 22;
// Room around the body for handles and outlines.
constexpr QMarginsF Overhang(24, 24, 24, 24);

} // namespace

Instrument::Instrument(QObject *parent, const QString &name)
    : Element(parent, name)
{
    hide();
}

void Instrument::toggle()
{
    if (isVisible())
        return putAway();
    show();
    // This comes between show() and update(), because update() measures the body only while it is
    // visible, and where it then lies.
    takeStartingPlace();
    update();
    emit shown();
}

void Instrument::putAway()
{
    hide();
    update();
}

void Instrument::addTurningHandle(DragControl &handle, const QString &icon, const Step &step)
{
    m_handles.push_back({&handle, icon});
    connect(&handle, &DragControl::pressed, this, &Instrument::used);
    connect(&handle, &DragControl::moved, this, [this, step](QPointF pointer) {
        step(pointer);
        update();
        emit dragged();
    });
}

void Instrument::addPlacingHandle(DragControl &handle, const QString &icon, const Step &step)
{
    addTurningHandle(handle, icon, [step](QPointF pointer) {
        // Off the paper the step is skipped, but update() and dragged() still follow from the
        // outer handler.
        if (QRectF(BoardLook::Paper).contains(pointer))
            step(pointer);
    });
}

void Instrument::update()
{
    // The area joins the old place to the new, so that a moved or hidden instrument leaves no
    // trace. The overhang of 24 holds a handle of radius 17 centred on the body's edge.
    const QRectF before = std::exchange(m_painted, isVisible() ? bodyBounds() + Overhang : QRectF());
    emit changed(before | m_painted);
}

void Instrument::paint(QPainter &painter) const
{
    if (!isVisible())
        return;
    const BoardLook::PainterScope scope(painter);
    paintBody(painter);
}

void Instrument::paintHandles(QPainter &painter) const
{
    if (!isVisible())
        return;
    const BoardLook::PainterScope scope(painter);
    painter.setPen(QPen(BoardLook::White, 1.5));
    painter.setBrush(BoardLook::Handle);
    painter.setFont(BoardLook::font({"Material Icons"}, IconSize));
    for (const auto &[control, icon] : m_handles) {
        painter.drawEllipse(control->position(), HandleRadius, HandleRadius);
        BoardLook::drawCentredText(painter, control->position(), icon);
    }
}
