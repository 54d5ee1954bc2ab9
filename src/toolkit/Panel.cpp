#include "Panel.h"

namespace {

// More than the stage is wide, because a panel's art may reach to the left of its x.
constexpr qreal SightRange = 640;
// Some pop-ups rest a unit or two beside Place::Shown.
constexpr qreal OpenRange = 10;

} // namespace

Panel::Panel(QObject *parent, const QString &name, qreal x)
    : Element(parent, name)
{
    for (const auto changed : {&Element::xChanged, &Element::alphaChanged, &Element::visibleChanged})
        connect(this, changed, this, &Panel::updateInSight);
    setX(x);
}

void Panel::updateInSight()
{
    change(m_inSight, isVisible() && alpha() > 0 && qAbs(x()) < SightRange, &Panel::inSightChanged);
}

Popup::Popup(QObject *parent, const QString &name)
    : Panel(parent, name, Place::Parked)
{}

bool Popup::isOpen() const
{
    return isInSight() && qAbs(x() - Place::Shown) < OpenRange;
}
