#include "Clock.h"

namespace {

/// An endless animation, which Qt Quick advances once for each frame that it draws.
class FrameTicker : public QAbstractAnimation
{
public:
    explicit FrameTicker(Clock *clock)
        : QAbstractAnimation(clock)
        , m_clock(clock)
    {}

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int elapsed) override
    {
        // start() reports time 0 at once, in the middle of the handler that began a slide.
        if (elapsed > 0)
            emit m_clock->ticked();
    }

private:
    Clock *m_clock;
};

} // namespace

DisplayClock::DisplayClock()
    : m_frames(new FrameTicker(this))
{
    m_sinceStart.start();
}

std::chrono::milliseconds DisplayClock::now() const
{
    return std::chrono::milliseconds(m_sinceStart.elapsed());
}

void DisplayClock::setTicking(bool ticking)
{
    if (ticking)
        m_frames->start();
    else
        m_frames->stop();
}
