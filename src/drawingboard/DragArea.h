#pragma once

#include "DragControl.h"

#include <QQuickItem>

/// The item that hands a drag, by mouse or finger, to its control, in the units of its parent item.
/// It leaves the keyboard where it is.
class DragArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DragControl *control MEMBER m_control NOTIFY controlChanged REQUIRED)

public:
    explicit DragArea(QQuickItem *parent = nullptr);

signals:
    void controlChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    QPointF pointOf(const QMouseEvent &event) const;

    DragControl *m_control = nullptr;
    bool m_held = false;
};
