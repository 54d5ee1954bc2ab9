/*
 * Names an element and captures its five properties by value, to be put back later through the
 * notifying setters.
 */
#include "Element.h"

Element::Element(QObject *parent, const QString &name)
    : QObject(parent)
{
    setObjectName(name);
}

Handler Element::snapshot()
{
    return [this, x = m_x, y = m_y, alpha = m_alpha, visible = m_visible, takesTaps = m_takesTaps] {
        setX(x);
        setY(y);
        setAlpha(alpha);
        setVisible(visible);
        setTakesTaps(takesTaps);
    };
}
