#pragma once

#include "Tween.h"

#include <list>

class Clock;

/// Runs all slides and fades. An element has one tween at most: starting another, on any property, leaves the
/// running one where it is and drops its completion step.
class Tweener : public QObject
{
public:
    explicit Tweener(Clock &clock);

    Tween &slide(Element &element, qreal x) { return start(element, Tween::Property::X, x); }
    Tween &fade(Element &element, qreal alpha) { return start(element, Tween::Property::Alpha, alpha); }
    /// Only lets time pass, and is cancelled like any other tween of the element.
    Tween &wait(Element &element, std::chrono::milliseconds duration);
    void stop(const Element &element);

    bool isIdle() const { return m_running.empty(); }

private:
    Tween &start(Element &element, Tween::Property property, qreal target);
    void tick();

    Clock &m_clock;
    std::list<Tween> m_running;
};
