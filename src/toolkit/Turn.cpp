/*
 * Counts the open turns and queues postponed steps, which the outermost turn runs in order as it
 * ends.
 */
#include "Turn.h"

#include <deque>

namespace {

int openTurns = 0;
std::deque<Handler> postponedSteps;

} // namespace

Turn::Turn()
{
    ++openTurns;
}

Turn::~Turn()
{
    // The count stays at 1 meanwhile, so steps postponed by a step join this same loop.
    while (openTurns == 1 && !postponedSteps.empty()) {
        const Handler step = std::move(postponedSteps.front());
        postponedSteps.pop_front();
        step();
    }
    --openTurns;
}

void Turn::afterwards(Handler step)
{
    const Turn turn;
    postponedSteps.push_back(std::move(step));
}
