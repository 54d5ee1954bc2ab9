#include "BusyOverlay.h"

BusyOverlay::BusyOverlay(QObject *parent, const QString &name, Tweener &tweener)
    : QObject(parent)
    , m_tweener(tweener)
{
    setObjectName(name);
    loadingbar.setTakesTaps(false);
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
    loadingbar.show();
    return m_tweener.fade(loadingbar, 1);
}

Tween &BusyOverlay::stopSpinning()
{
    return m_tweener.fade(loadingbar, 0);
}

void BusyOverlay::stopSpinningAtOnce()
{
    m_tweener.stop(loadingbar);
    loadingbar.setAlpha(0);
}

void BusyOverlay::clearAtOnce()
{
    fadedbackground.setTakesTaps(false);
    setAlpha(0);
}

void BusyOverlay::raiseAtOnce()
{
    fadedbackground.show();
    fadedbackground.setTakesTaps(true);
    loadingbar.show();
    setAlpha(1);
}

void BusyOverlay::reset()
{
    clearAtOnce();
    fadedbackground.hide();
    loadingbar.hide();
}

void BusyOverlay::setAlpha(qreal alpha)
{
    fadedbackground.setAlpha(alpha);
    loadingbar.setAlpha(alpha);
}
