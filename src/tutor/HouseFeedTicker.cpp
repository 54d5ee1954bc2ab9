#include "HouseFeedTicker.h"

#include "platform/Log.h"

#include <algorithm>

namespace {

// Where the start and the end of the text come to rest in the band.
constexpr qreal LeftStop = 10;
constexpr qreal RightStop = 330;

/// Two seconds more for every 200 units, so that long news passes at reading speed too.
std::chrono::seconds legDuration(qreal textWidth)
{
    if (textWidth >= 2500)
        return 30s;
    return std::min(3s + 2s * int(textWidth / 200), 25s);
}

} // namespace

HouseFeedTicker::HouseFeedTicker(QObject *parent, const QString &name, Tweener &tweener)
    : Label(parent, name)
    , m_tweener(tweener)
{
    setX(LeftStop);
}

Handler HouseFeedTicker::snapshot()
{
    return [] {};
}

void HouseFeedTicker::goForwardTween()
{
    startLeg(RightStop - m_textWidth).then([this] { goBackTween(); });
}

void HouseFeedTicker::goBackTween()
{
    startLeg(LeftStop).then([this] { goForwardTween(); });
}

Tween &HouseFeedTicker::startLeg(qreal x)
{
    qCDebug(plannerLog) << "house feed width" << m_textWidth;
    return m_tweener.slide(*this, x).delayedBy(1s).lasting(legDuration(m_textWidth));
}
