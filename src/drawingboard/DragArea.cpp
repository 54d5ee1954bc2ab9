/*
 * Turns press callbacks into the control's signals, with a cancelled press ending the drag just as
 * a release does.
 */
#include "DragArea.h"

void DragArea::pressStarted(QPointF scenePosition)
{
    emit m_control->pressed(pointAt(scenePosition));
}

void DragArea::pressMoved(QPointF scenePosition)
{
    emit m_control->moved(pointAt(scenePosition));
}

void DragArea::pressReleased(QPointF)
{
    emit m_control->released();
}

void DragArea::pressCancelled()
{
    emit m_control->released();
}
