/*
 * Moves one property of an element from an origin to a target along an easing curve, as a function
 * of the time passed in, with chained setters adjusting the run beforehand.
 */
#include "Tween.h"

#include <cmath>

// The origin is read through value(), which needs the element and property, so those members must
// stay declared before it.
Tween::Tween(Element &element, Property property, qreal target, std::chrono::milliseconds start)
    : m_element(&element)
    , m_property(property)
    , m_origin(value())
    , m_target(target)
    , m_start(start)
{}

Tween &Tween::from(qreal value)
{
    m_origin = value;
    setValue(value);
    return *this;
}

Tween &Tween::lasting(std::chrono::milliseconds duration)
{
    m_duration = duration;
    return *this;
}

Tween &Tween::delayedBy(std::chrono::milliseconds delay)
{
    m_start += delay;
    return *this;
}

Tween &Tween::then(Handler completion)
{
    m_completion = std::move(completion);
    return *this;
}

bool Tween::advanceTo(std::chrono::milliseconds now)
{
    const auto elapsed = now - m_start;
    // Ending on the target itself avoids rounding, and a duration of zero ends here before it
    // could be divided by.
    if (elapsed >= m_duration) {
        setValue(m_target);
        return true;
    }
    // During a delay the elapsed time is negative and the element is left alone. After 250 of 1000
    // ms the default curve gives 0.125, so a slide from 0 to 80 stands at 10.
    if (elapsed > 0ms) {
        const qreal progress = qreal(elapsed.count()) / qreal(m_duration.count());
        setValue(std::lerp(m_origin, m_target, m_curve.valueForProgress(progress)));
    }
    return false;
}

qreal Tween::value() const
{
    switch (m_property) {
    case Property::X:
        return m_element->x();
    case Property::Alpha:
        return m_element->alpha();
    case Property::None:
        break;
    }
    return 0;
}

void Tween::setValue(qreal value)
{
    switch (m_property) {
    case Property::X:
        return m_element->setX(value);
    case Property::Alpha:
        return m_element->setAlpha(value);
    case Property::None:
        break;
    }
}
