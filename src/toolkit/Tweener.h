#pragma once

#include "Tween.h"

#include <list>
#include <set>

class Clock;

/// Runs all slides and fades. An element has one tween at most: starting another, on any property, leaves the
/// running one where it is and drops its completion step.
///
/// Tweens and steps belong to the visit in which they are given: endVisit() stops every tween where it
/// stands, and drops every step, so that nothing a visit set going reaches the next one. The elements that
/// every visit shares, such as the stage's dimming layer, are the exception: they move on to their targets,
/// though the steps that the visit gave them still go.
class Tweener : public QObject
{
public:
    explicit Tweener(Clock &clock);

    Tween &slide(Element &element, qreal x) { return start(element, Tween::Property::X, x); }
    Tween &fade(Element &element, qreal alpha) { return start(element, Tween::Property::Alpha, alpha); }
    /// Only lets time pass, and is cancelled like any other tween of the element.
    Tween &wait(Element &element, std::chrono::milliseconds duration);
    void stop(const Element &element);

    /// Lets the element's tweens run on through endVisit(). It must live as long as the tweener.
    void shareAcrossVisits(const Element &element) { m_shared.insert(&element); }
    /// Stops the visit's tweens where they stand, and drops the steps of every tween.
    void endVisit();

    bool isIdle() const { return m_running.empty(); }

private:
    Tween &start(Element &element, Tween::Property property, qreal target);
    void tick();

    Clock &m_clock;
    std::list<Tween> m_running;
    std::set<const Element *> m_shared;
    int m_visits = 0;
};
