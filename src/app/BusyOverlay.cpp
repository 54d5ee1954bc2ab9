#include "BusyOverlay.h"

BusyOverlay::BusyOverlay(QObject *parent, const QString &name, Tweener &tweener)
    : QObject(parent)
    , m_tweener(tweener)
{
    setObjectName(name);
    // The overlay stays up from one screen to the next, so its fades outlast visits.
    for (const Element *layer : {&fadedbackground, &loadingbar, &recoveryhint})
        m_tweener.shareAcrossVisits(*layer);
    loadingbar.setTakesTaps(false);
    recoveryhint.setTakesTaps(false);
    reset();
}

Tween &BusyOverlay::show()
{
    dim();
    return spin();
}

Tween &BusyOverlay::hide()
{
    undim();
    return stopSpinning();
}

Tween &BusyOverlay::showFromClear()
{
    setAlpha(0);
    return show();
}

Tween &BusyOverlay::hideFromFull()
{
    setAlpha(1);
    return hide();
}

Tween &BusyOverlay::dim()
{
    fadedbackground.show();
    fadedbackground.setTakesTaps(true);
    return m_tweener.fade(fadedbackground, 1);
}

Tween &BusyOverlay::undim()
{
    fadedbackground.setTakesTaps(false);
    return m_tweener.fade(fadedbackground, 0);
}

Tween &BusyOverlay::spin()
{
    awaitHint();
    loadingbar.show();
    return m_tweener.fade(loadingbar, 1);
}

Tween &BusyOverlay::stopSpinning()
{
    m_spinning = false;
    dropHint();
    return m_tweener.fade(loadingbar, 0);
}

void BusyOverlay::stopSpinningAtOnce()
{
    m_spinning = false;
    dropHint();
    m_tweener.stop(loadingbar);
    loadingbar.setAlpha(0);
}

void BusyOverlay::clearAtOnce()
{
    m_spinning = false;
    dropHint();
    fadedbackground.setTakesTaps(false);
    setAlphaAtOnce(0);
}

void BusyOverlay::raiseAtOnce()
{
    awaitHint();
    fadedbackground.show();
    fadedbackground.setTakesTaps(true);
    loadingbar.show();
    setAlphaAtOnce(1);
}

void BusyOverlay::reset()
{
    clearAtOnce();
    fadedbackground.hide();
    loadingbar.hide();
}

void BusyOverlay::awaitHint()
{
    // On a slow network the spinner alone looks like an app that has stopped, and the way out is not
    // obvious. The wait starts again with each new spin, as something new is then awaited. It is a fade put
    // off, with no step, so that it goes on while the next screen loads (see Tweener::endVisit()).
    m_spinning = true;
    dropHint();
    setRefused(false);
    recoveryhint.show();
    m_tweener.fade(recoveryhint, 1).from(0).delayedBy(HintDelay);
}

void BusyOverlay::dropHint()
{
    m_tweener.stop(recoveryhint);
    recoveryhint.hide();
}

void BusyOverlay::noteRefusal()
{
    if (!m_spinning || m_refused)
        return;
    dropHint();
    setRefused(true);
    recoveryhint.show();
    m_tweener.fade(recoveryhint, 1).from(0);
}

QString BusyOverlay::hint() const
{
    return m_refused
               ? tr("Your school said no to this. Tap the reload button at the top right to start this "
                    "screen again.")
               : tr("Taking a while? Tap the reload button at the top right to start this screen again.");
}

void BusyOverlay::setRefused(bool refused)
{
    if (std::exchange(m_refused, refused) != refused)
        emit hintChanged();
}

void BusyOverlay::setAlphaAtOnce(qreal alpha)
{
    // A fade still running, begun by a screen whose visit has ended, would undo it: a hide that went on after
    // a raise would leave the screen behind a clear layer that still took its taps.
    m_tweener.stop(fadedbackground);
    m_tweener.stop(loadingbar);
    setAlpha(alpha);
}

void BusyOverlay::setAlpha(qreal alpha)
{
    fadedbackground.setAlpha(alpha);
    loadingbar.setAlpha(alpha);
}
