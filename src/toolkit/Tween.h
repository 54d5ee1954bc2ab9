#pragma once

#include "Element.h"

#include <QEasingCurve>
#include <QPointer>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

/// One running slide or fade: a second long and easing in and out, unless told otherwise.
/// The Tweener hands it out to be adjusted on the spot; do not keep the reference.
///
///     slide(row, 7.15).from(807.15).lasting(600ms).then([this] { armRows(); });
class Tween
{
public:
    enum class Property { X, Alpha, None };

    Tween(Element &element, Property property, qreal target, std::chrono::milliseconds start);

    /// Puts the element at this value at once.
    Tween &from(qreal value);
    Tween &lasting(std::chrono::milliseconds duration);
    Tween &delayedBy(std::chrono::milliseconds delay);
    /// Runs once the target is reached, and never if the tween is cancelled or its visit ends first.
    Tween &then(Handler completion);

private:
    friend class Tweener;

    /// Returns whether the time is up.
    bool advanceTo(std::chrono::milliseconds now);
    qreal value() const;
    void setValue(qreal value);

    QPointer<Element> m_element;
    Property m_property;
    qreal m_origin;
    qreal m_target;
    std::chrono::milliseconds m_start;
    std::chrono::milliseconds m_duration = 1s;
    QEasingCurve m_curve = QEasingCurve::InOutQuad;
    Handler m_completion;
};
