#include "TapArea.h"

#include "PointerRouter.h"

#include <QQuickWindow>

TapArea::TapArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TapArea::mousePressEvent(QMouseEvent *)
{
    // Taking the focus from a text field commits what is being typed and puts the soft keyboard away.
    forceActiveFocus(Qt::MouseFocusReason);
    setDown(true);
}

void TapArea::mouseMoveEvent(QMouseEvent *event)
{
    setDown(contains(event->position()));
}

void TapArea::mouseReleaseEvent(QMouseEvent *event)
{
    setDown(false);
    // Something may have come to cover the area while the press was held.
    if (m_control && PointerRouter::targetAt(window()->contentItem(), event->scenePosition()) == this)
        m_control->tap();
}

void TapArea::mouseUngrabEvent()
{
    setDown(false);
}

void TapArea::setDown(bool down)
{
    if (std::exchange(m_down, down) != down)
        emit downChanged();
}
