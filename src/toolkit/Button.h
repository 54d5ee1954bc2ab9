#pragma once

#include "Panel.h"

/// A control that runs its one handler when tapped. While disarmed it still catches taps, and does nothing.
class Button : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Element::Element;

    /// Replaces the handler, so arming again never makes a tap count twice.
    void arm(Handler handler) { m_handler = std::move(handler); }
    void disarm() { m_handler = nullptr; }
    bool isArmed() const { return bool(m_handler); }

    /// For the button's art to call.
    Q_INVOKABLE void tap();

    Handler snapshot() override;

signals:
    /// The pointer has come onto the button, or left it, during a press that began anywhere.
    void pointerOver();
    void rolledOut();

private:
    Handler m_handler;
};

/// A panel that holds one button and nothing else, such as a back button or a next-page arrow.
class ButtonPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ButtonPanel(QObject *parent, const QString &name, const QString &buttonName);

    CONTROL(Button, button)
};
