#pragma once

#include "toolkit/Panel.h"
#include "toolkit/Tweener.h"

/// The dimming layer and the spinner, which lie between a screen and its pop-ups. While the dimming layer
/// takes taps, nothing on the screen can be reached. A spinner that has turned for a while without being
/// stopped is joined by a hint that the recovery button starts the screen again.
class BusyOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)

public:
    BusyOverlay(QObject *parent, const QString &name, Tweener &tweener);

    /// Both layers. These return the spinner's fade, for a step to follow it.
    Tween &show();
    Tween &hide();
    /// The same over the whole range, wherever the layers stood.
    Tween &showFromClear();
    Tween &hideFromFull();

    /// The dimming layer alone, behind a pop-up. These return its fade.
    Tween &dim();
    Tween &undim();
    /// The spinner alone, while a dimmed pop-up waits for the service.
    Tween &spin();
    Tween &stopSpinning();
    void stopSpinningAtOnce();

    /// These stop any fade of the layers where it stands.
    void clearAtOnce();
    void raiseAtOnce();
    /// Clear, and unseen even if a fade is still running, until the next show.
    void reset();

    /// The service has said no while the spinner turns: the hint says so at once, and never that the wait
    /// is long.
    void noteRefusal();
    /// What the hint says.
    QString hint() const;

    CONTROL(Element, fadedbackground)
    CONTROL(Element, loadingbar)
    CONTROL(Element, recoveryhint)

    /// How long the spinner turns before the hint comes.
    static constexpr std::chrono::milliseconds HintDelay = 8s;

signals:
    void hintChanged();

private:
    void setAlpha(qreal alpha);
    void setAlphaAtOnce(qreal alpha);
    void setRefused(bool refused);
    void awaitHint();
    void dropHint();

    Tweener &m_tweener;
    bool m_spinning = false;
    bool m_refused = false; // Whether the hint is about a "no" rather than a wait.
};
