#pragma once

#include <utility>

/// Keeps a reply that comes late from acting on what has since taken its place.
class Round
{
public:
    /// The handlers guarded so far will do nothing.
    void end() { ++m_number; }

    template<typename Function>
    auto guard(Function handler) const
    {
        return [this, number = m_number, handler = std::move(handler)](const auto &...arguments) {
            if (number == m_number)
                handler(arguments...);
        };
    }

    /// As above, but `late` runs in place of a handler that comes after the end.
    template<typename Function, typename Late>
    auto guard(Function handler, Late late) const
    {
        return [this, number = m_number, handler = std::move(handler),
                late = std::move(late)](const auto &...arguments) {
            if (number == m_number)
                handler(arguments...);
            else
                late(arguments...);
        };
    }

private:
    int m_number = 0;
};
