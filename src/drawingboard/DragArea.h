#pragma once

#include "DragControl.h"
#include "toolkit/PressArea.h"

/// The item that hands a drag, by mouse or finger, to its control, in the units of its parent item.
/// It leaves the keyboard where it is.
class DragArea : public PressArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DragControl *control MEMBER m_control NOTIFY controlChanged REQUIRED)

public:
    using PressArea::PressArea;

signals:
    void controlChanged();

protected:
    void pressStarted(QPointF scenePosition) override;
    void pressMoved(QPointF scenePosition) override;
    void pressReleased(QPointF scenePosition) override;
    void pressCancelled() override;

private:
    QPointF pointAt(QPointF scenePosition) const { return parentItem()->mapFromScene(scenePosition); }

    DragControl *m_control = nullptr;
};
