#pragma once

#include "Button.h"
#include "PressArea.h"

/// The item that turns a press and a release inside it, by mouse or finger, into a tap on its button.
class TapArea : public PressArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button *control MEMBER m_control NOTIFY controlChanged)
    Q_PROPERTY(bool down READ isDown NOTIFY downChanged)

public:
    explicit TapArea(QQuickItem *parent = nullptr);

    /// Null for an area that only keeps taps from what lies beneath it.
    Button *control() const { return m_control; }
    bool isDown() const { return m_down; }

signals:
    void controlChanged();
    void downChanged();

protected:
    void pressStarted(QPointF scenePosition) override;
    void pressMoved(QPointF scenePosition) override;
    void pressReleased(QPointF scenePosition) override;
    void pressCancelled() override;

private:
    void setDown(bool down);

    Button *m_control = nullptr;
    bool m_down = false;
};
