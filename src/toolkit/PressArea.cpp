#include "PressArea.h"

#include "Finger.h"

PressArea::PressArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

bool PressArea::takeFingerMove(const QPointerEvent &event, const QEventPoint &point)
{
    auto *const area = qobject_cast<PressArea *>(event.exclusiveGrabber(point));
    if (!area || area->m_held != Holder::Finger || area->m_finger != point.id())
        return false;
    for (const QQuickItem *above = area->parentItem(); above; above = above->parentItem()) {
        if (above->filtersChildMouseEvents())
            return false;
    }
    // As the window has it, the point is in the window's units, which are the scene's.
    area->pressMoved(point.position());
    return true;
}

void PressArea::mousePressEvent(QMouseEvent *event)
{
    // A mouse made of a finger that is already followed as a touch would press a second time.
    if (m_held != Holder::Nobody || isFinger(*event))
        return;
    m_held = Holder::Mouse;
    pressStarted(event->scenePosition());
}

void PressArea::mouseMoveEvent(QMouseEvent *event)
{
    if (m_held == Holder::Mouse)
        pressMoved(event->scenePosition());
}

void PressArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_held != Holder::Mouse)
        return;
    m_held = Holder::Nobody;
    pressReleased(event->scenePosition());
}

void PressArea::mouseUngrabEvent()
{
    if (m_held == Holder::Mouse)
        cancel();
}

void PressArea::touchEvent(QTouchEvent *event)
{
    // Every touch is taken, so that none reaches what lies beneath, nor comes back as a mouse.
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        if (m_held == Holder::Finger)
            cancel();
        return;
    }
    for (const QEventPoint &point : event->points()) {
        if (m_held == Holder::Nobody && point.state() == QEventPoint::Pressed) {
            m_held = Holder::Finger;
            m_finger = point.id();
            pressStarted(point.scenePosition());
        } else if (m_held == Holder::Finger && point.id() == m_finger) {
            if (point.state() == QEventPoint::Released) {
                m_held = Holder::Nobody;
                pressReleased(point.scenePosition());
            } else if (point.state() == QEventPoint::Updated) {
                pressMoved(point.scenePosition());
            }
        }
    }
}

void PressArea::touchUngrabEvent()
{
    if (m_held == Holder::Finger)
        cancel();
}

void PressArea::cancel()
{
    m_held = Holder::Nobody;
    pressCancelled();
}
