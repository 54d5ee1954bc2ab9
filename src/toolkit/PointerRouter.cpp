/*
 * Filters a window's events before the window handles them, to track which button lies under the
 * one held pointer. Mouse events are only observed; touch events may also be swallowed, or
 * replaced by a copy that carries the followed finger alone. A press records the button beneath it
 * without a signal, a move compares the button now under the pointer with the last one and emits
 * on a change, and a release only ends the hold.
 */
#include "PointerRouter.h"

#include "Finger.h"
#include "PressArea.h"
#include "TapArea.h"

#include <QQuickWindow>

#include <algorithm>

PointerRouter::PointerRouter(QQuickWindow &window)
    : m_window(window)
{
    window.installEventFilter(this);
}

QQuickItem *PointerRouter::targetAt(QQuickItem *root, QPointF scenePosition)
{
    if (!root->isVisible() || !root->isEnabled())
        return nullptr;
    const auto isHit = [&] { return root->contains(root->mapFromScene(scenePosition)); };
    // Only an item that clips bounds its children; elsewhere a child may reach outside its parent,
    // so the search goes on.
    if (root->clip() && !isHit())
        return nullptr;

    QList<QQuickItem *> children = root->childItems();
    const auto isLower = [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); };
    // The stable sort keeps items of equal z in list order, as they are painted, so the walk from
    // the end meets the topmost first.
    if (!std::is_sorted(children.cbegin(), children.cend(), isLower))
        std::stable_sort(children.begin(), children.end(), isLower);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem *target = targetAt(*child, scenePosition))
            return target;
    }

    // Text asks for presses in case it holds a link, and ours never does.
    const bool takesPresses = root->acceptedMouseButtons() && !root->inherits("QQuickText");
    return takesPresses && isHit() ? root : nullptr;
}

bool PointerRouter::eventFilter(QObject *watched, QEvent *event)
{
    // The copy sent by followFinger comes back through this filter. Were it followed again, a
    // release would be swallowed, as m_finger is already cleared by then.
    if (m_handingOn)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (!event->isSinglePointEvent())
            return false;
        const auto &mouse = static_cast<const QSinglePointEvent &>(*event);
        // What the system or Qt makes of a finger has been seen already, as a touch.
        if (isFinger(mouse) || m_finger != NoFinger)
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            press(mouse.position());
        else if (event->type() == QEvent::MouseMove)
            move(mouse.position());
        else
            m_held = false;
        return false;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return followFinger(watched, static_cast<QTouchEvent &>(*event));
    default:
        return false;
    }
}

bool PointerRouter::followFinger(QObject *window, QTouchEvent &event)
{
    if (event.type() == QEvent::TouchCancel) {
        m_finger = NoFinger;
        m_held = false;
        return false;
    }
    const QEventPoint *followed = nullptr;
    for (const QEventPoint &point : event.points()) {
        if (m_finger == NoFinger && !m_held && point.state() == QEventPoint::Pressed)
            m_finger = point.id();
        // A finger chosen just above matches here at once, so its press is handled in this same
        // event.
        if (point.id() == m_finger)
            followed = &point;
    }
    if (!followed) {
        // Accepted, so that Qt makes no mouse events of a touch that the window never sees.
        event.accept();
        return true;
    }

    switch (followed->state()) {
    case QEventPoint::Pressed:
        press(followed->position());
        break;
    case QEventPoint::Released:
        m_finger = NoFinger;
        m_held = false;
        break;
    default:
        move(followed->position());
        // Taken here, before Qt Quick's delivery holds touch moves back to hand on one a frame.
        if (followed->state() == QEventPoint::Updated && PressArea::takeFingerMove(event, *followed)) {
            event.accept();
            return true;
        }
        break;
    }
    if (event.pointCount() == 1)
        return false;
    if (followed->state() == QEventPoint::Stationary) {
        // Another finger caused this event, and the followed one has nothing new to tell.
        event.accept();
        return true;
    }

    // Qt Quick sees the finger that counts, as though it were alone.
    QEvent::Type type = QEvent::TouchUpdate;
    // With two fingers down, lifting the followed one arrives as a TouchUpdate, but for the window
    // it has to be a TouchEnd.
    if (followed->state() == QEventPoint::Pressed)
        type = QEvent::TouchBegin;
    else if (followed->state() == QEventPoint::Released)
        type = QEvent::TouchEnd;
    QTouchEvent alone(type, event.pointingDevice(), event.modifiers(), {*followed});
    alone.setTimestamp(event.timestamp());
    m_handingOn = true;
    QCoreApplication::sendEvent(window, &alone);
    m_handingOn = false;
    event.setAccepted(alone.isAccepted());
    return true;
}

void PointerRouter::press(QPointF position)
{
    if (!std::exchange(m_held, true))
        m_under = buttonAt(position);
}

void PointerRouter::move(QPointF position)
{
    if (!m_held)
        return;
    Button *const entered = buttonAt(position);
    // A button destroyed meanwhile reads as null here, so it gets no rolledOut.
    Button *const left = std::exchange(m_under, entered);
    if (left == entered)
        return;
    if (left)
        emit left->rolledOut();
    if (entered)
        emit entered->pointerOver();
}

Button *PointerRouter::buttonAt(QPointF position) const
{
    // Only the topmost item that takes presses counts: where that is no TapArea, a button beneath
    // it is not found.
    const auto *area = qobject_cast<TapArea *>(targetAt(m_window.contentItem(), position));
    return area ? area->control() : nullptr;
}
