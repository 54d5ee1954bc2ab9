#include "TapArea.h"

#include "PointerRouter.h"

#include <QQuickWindow>

TapArea::TapArea(QQuickItem *parent)
    : PressArea(parent)
{}

void TapArea::pressStarted(QPointF)
{
    // Taking the focus from a text field commits what is being typed and puts the soft keyboard away.
    forceActiveFocus(Qt::MouseFocusReason);
    setDown(true);
}

void TapArea::pressMoved(QPointF scenePosition)
{
    setDown(contains(mapFromScene(scenePosition)));
}

void TapArea::pressReleased(QPointF scenePosition)
{
    setDown(false);
    // Something may have come to cover the area while the press was held.
    if (m_control && PointerRouter::targetAt(window()->contentItem(), scenePosition) == this)
        m_control->tap();
}

void TapArea::pressCancelled()
{
    setDown(false);
}

void TapArea::setDown(bool down)
{
    if (std::exchange(m_down, down) != down)
        emit downChanged();
}
