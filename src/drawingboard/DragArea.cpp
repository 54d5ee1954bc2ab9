#include "DragArea.h"

DragArea::DragArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void DragArea::mousePressEvent(QMouseEvent *event)
{
    m_held = true;
    emit m_control->pressed(pointOf(*event));
}

void DragArea::mouseMoveEvent(QMouseEvent *event)
{
    if (m_held)
        emit m_control->moved(pointOf(*event));
}

void DragArea::mouseReleaseEvent(QMouseEvent *)
{
    mouseUngrabEvent();
}

void DragArea::mouseUngrabEvent()
{
    if (std::exchange(m_held, false))
        emit m_control->released();
}

QPointF DragArea::pointOf(const QMouseEvent &event) const
{
    return parentItem()->mapFromScene(event.scenePosition());
}
