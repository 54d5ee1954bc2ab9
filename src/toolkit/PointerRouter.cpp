#include "PointerRouter.h"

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
    if (root->clip() && !isHit())
        return nullptr;

    QList<QQuickItem *> children = root->childItems();
    const auto isLower = [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); };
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

bool PointerRouter::eventFilter(QObject *, QEvent *event)
{
    const auto position = [event] { return static_cast<QPointerEvent *>(event)->point(0).position(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        press(position());
        break;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        move(position());
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_held = false;
        break;
    default:
        break;
    }
    return false;
}

void PointerRouter::press(QPointF position)
{
    // A touch that no item takes arrives a second time, as a mouse event.
    if (!std::exchange(m_held, true))
        m_under = buttonAt(position);
}

void PointerRouter::move(QPointF position)
{
    if (!m_held)
        return;
    Button *const entered = buttonAt(position);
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
    const auto *area = qobject_cast<TapArea *>(targetAt(m_window.contentItem(), position));
    return area ? area->control() : nullptr;
}
