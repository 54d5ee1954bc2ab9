/*
 * Keeps a mark's look ahead of the service, while m_stored follows the answers and is drawn once
 * no tap is pending.
 */
#include "OptimisticTick.h"

#include "toolkit/Clip.h"

OptimisticTick::OptimisticTick(Clip &look, Asks asks)
    : m_look(look)
    , m_asks(asks)
{}

bool OptimisticTick::isDone() const
{
    return m_look.isMarked();
}

void OptimisticTick::load(bool done)
{
    m_load.advance();
    m_pending = 0;
    m_stored = done;
    m_look.setMarked(done);
}

OptimisticTick::Outcome OptimisticTick::toggle()
{
    m_look.setMarked(!isDone());
    ++m_pending;
    // The look has already changed, so `asked` holds the new state.
    return m_load.guard([this, asked = isDone()](bool stored) {
        if (stored)
            m_stored = m_asks == Asks::Flip ? !m_stored : asked;
        if (--m_pending == 0)
            m_look.setMarked(m_stored);
    });
}
