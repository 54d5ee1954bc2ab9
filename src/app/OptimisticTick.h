#pragma once

#include "Epoch.h"

#include <functional>

class Clip;

/// A row's done mark. It changes at the tap, ahead of the service, and once every tap has had its answer it
/// shows what the service really holds.
class OptimisticTick
{
public:
    /// What a tap's request asks of the service: to store the new state, or to flip whatever it has.
    enum class Asks { NewState, Flip };
    using Outcome = std::function<void(bool stored)>;

    OptimisticTick(Clip &look, Asks asks);

    bool isDone() const;
    /// Shows a freshly loaded entry. The outcomes of earlier taps no longer count.
    void load(bool done);
    /// Changes the look at once. Call the result when the tap's request has ended.
    [[nodiscard]] Outcome toggle();

private:
    Clip &m_look;
    Asks m_asks;
    bool m_stored = false;
    int m_pending = 0;
    Epoch m_load;
};
