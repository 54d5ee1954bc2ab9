#include "Button.h"

void Button::tap()
{
    // A copy, because a handler often disarms its own button.
    if (const Handler handler = m_handler) {
        const Turn turn;
        handler();
    }
}

Handler Button::snapshot()
{
    return [this, restoreElement = Element::snapshot(), handler = m_handler] {
        restoreElement();
        m_handler = handler;
    };
}

ButtonPanel::ButtonPanel(QObject *parent, const QString &name, const QString &buttonName)
    : Panel(parent, name)
{
    button.setObjectName(buttonName);
}
