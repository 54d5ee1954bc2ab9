#include "Tweener.h"

#include "Clock.h"

#include <vector>

Tweener::Tweener(Clock &clock)
    : m_clock(clock)
{
    connect(&clock, &Clock::ticked, this, &Tweener::tick);
}

Tween &Tweener::wait(Element &element, std::chrono::milliseconds duration)
{
    return start(element, Tween::Property::None, 0).lasting(duration);
}

void Tweener::stop(const Element &element)
{
    m_running.remove_if([&](const Tween &tween) { return tween.m_element == &element; });
}

void Tweener::endVisit()
{
    ++m_visits;
    m_running.remove_if([this](Tween &tween) {
        if (!m_shared.contains(tween.m_element.data()))
            return true;
        tween.m_completion = nullptr;
        return false;
    });
    m_clock.setTicking(!isIdle());
}

Tween &Tweener::start(Element &element, Tween::Property property, qreal target)
{
    stop(element);
    m_clock.setTicking(true);
    return m_running.emplace_back(element, property, target, m_clock.now());
}

void Tweener::tick()
{
    m_running.remove_if([](const Tween &tween) { return tween.m_element.isNull(); });

    // Every value moves before any completion runs, so a step sees the slides beside its own finished too.
    const auto now = m_clock.now();
    std::vector<Handler> completions;
    for (auto tween = m_running.begin(); tween != m_running.end();) {
        if (!tween->advanceTo(now)) {
            ++tween;
            continue;
        }
        if (tween->m_completion)
            completions.push_back(std::move(tween->m_completion));
        tween = m_running.erase(tween);
    }

    // A step that ends the visit, by going to another screen, takes the steps after it along.
    const int visit = m_visits;
    for (const Handler &completion : completions) {
        if (m_visits != visit)
            break;
        const Turn turn;
        completion();
    }
    m_clock.setTicking(!isIdle());
}
