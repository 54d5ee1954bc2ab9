#pragma once

#include "toolkit/Label.h"
#include "toolkit/Tweener.h"

/// One line of house news that swings to and fro behind a band too narrow for it.
class HouseFeedTicker : public Label
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Set by the art, which alone knows the type.
    Q_PROPERTY(qreal textWidth MEMBER m_textWidth NOTIFY textWidthChanged)

public:
    HouseFeedTicker(QObject *parent, const QString &name, Tweener &tweener);

    /// Swings from where the text stands until the visit ends. It takes the place of a swing under way.
    void scrollWords() { goForwardTween(); }

    /// Restores nothing: the next visit carries on where the last one stopped.
    Handler snapshot() override;

signals:
    void textWidthChanged();

private:
    void goForwardTween();
    void goBackTween();
    Tween &startLeg(qreal x);

    Tweener &m_tweener;
    qreal m_textWidth = 0;
};
