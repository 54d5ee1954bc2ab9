#pragma once

#include "app/Epoch.h"
#include "app/Presenter.h"
#include "toolkit/Label.h"

/// A message of the race, with the one button that leaves it.
class RaceNotice : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Button, nobutton)
};

class RacePad : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Label, results)
    CONTROL(Button, fingergo)
    CONTROL(Element, gobutton) // The picture on fingergo.
};

/// The race to press GO first. The student waits for one race after another, until they cancel.
class FastestFinger : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    FastestFinger(Presenter *parent, const QString &name, Panel &menu);

    /// Abandons whatever was under way.
    void reset();
    /// From now until the next reset, a wait that fails after it was cancelled is logged.
    void logLateFailures() { m_logsLateFailures = true; }
    void fastestfingerpadbuttonpress();

    CONTROL(RaceNotice, waitingmessage)
    CONTROL(RacePad, fastestfinger)
    CONTROL(RaceNotice, fastestfingerwinner)

private:
    void place(Popup &popup, qreal x);
    void waitForRace();
    /// Asks whether a race has started. Each "not yet", and each failure, asks again.
    void rocknroll();
    void onLoginCompletefastlogin(const ReplyList &reply);
    void startRace();
    void fingergobuttonpress();
    void onLoginCompletefastlogin2(const ReplyList &reply);
    void winnercancelbuttonpress();
    void waitingcancelbuttonpress2();
    void giveMenuBack();

    Panel &m_menu;
    /// Lasts from opening the race to cancelling it.
    Epoch m_racing;
    bool m_logsLateFailures = false;
};
