/*
 * Runs the race as a loop of two requests. waitForRace() shows the waiting notice while
 * rocknroll() asks until a reply is accepted; startRace() then shows GO, whose press posts the
 * second request. A loss goes back to waiting at once, a win when its notice is closed. Reply
 * handlers are guarded by m_racing, so cancelling or resetting, which advance it, cuts off those
 * still to come.
 */
#include "FastestFinger.h"

#include "LessonForm.h"
#include "platform/Log.h"

namespace {

const QString Title = "FASTEST FINGER";
const QString Lost = QString(27, u' ') + "LOST";
constexpr auto PauseBeforePressingAgain = 500ms;

} // namespace

FastestFinger::FastestFinger(Presenter *parent, const QString &name, Panel &menu)
    : Presenter(parent, name)
    , m_menu(menu)
{}

void FastestFinger::reset()
{
    m_racing.advance();
    m_logsLateFailures = false;
    for (Popup *popup : findChildren<Popup *>())
        place(*popup, Place::Parked);
}

void FastestFinger::place(Popup &popup, qreal x)
{
    // A slide still running would go on moving the popup after setX().
    tweener().stop(popup);
    popup.setX(x);
}

void FastestFinger::fastestfingerpadbuttonpress()
{
    overlay().dim();
    slideOut(m_menu, Side::Left).then([this] { waitForRace(); });
}

void FastestFinger::waitForRace()
{
    waitingmessage.setX(Place::Shown);
    fadeIn(waitingmessage);
    // Armed for each wait, because cancelling and a refusal both disarm it.
    waitingmessage.nobutton.arm([this] { waitingcancelbuttonpress2(); });
    rocknroll();
}

void FastestFinger::rocknroll()
{
    const auto askAgain = m_racing.guard([this] {
        rocknroll();
        qCDebug(plannerLog) << "finger feedback error";
    });
    // Asking again at once would be turned down again: the student is told, and goes back to the menu.
    const Handler turnedDown = m_racing.guard([this] {
        // Ends the wait as a cancel does, so handlers guarded before this no longer run.
        m_racing.advance();
        waitingmessage.nobutton.disarm();
        slideOut(waitingmessage, Side::Right);
        report(ErrorPanel::General, ConnectionErrorPanel::Notice::NotShown, [this] { giveMenuBack(); });
    });
    // The handler for a lost request is itself unguarded. After a cancel askAgain does nothing,
    // but the failure still reaches the log if logLateFailures() was called.
    post("/feedbackfastloginb.php", lessonForm(state()),
         Fallback::own(turnedDown,
                       [this, askAgain] {
                           askAgain();
                           if (m_logsLateFailures)
                               qCDebug(plannerLog) << "finger feedback error";
                       }))
        .onReply(m_racing.guard([this](const ReplyList &reply) { onLoginCompletefastlogin(reply); }));
    qCDebug(plannerLog) << "finger feedback logging in";
}

void FastestFinger::onLoginCompletefastlogin(const ReplyList &reply)
{
    if (reply.isAccepted()) {
        startRace();
        qCDebug(plannerLog) << "finger feedback message back true";
    } else if (reply.status() == "false") {
        rocknroll();
        qCDebug(plannerLog) << "finger feedback message back false";
    }
}

void FastestFinger::startRace()
{
    place(waitingmessage, Place::Parked);
    // The last win may still be sliding away, and it lies above the pad: it would hide GO and take its tap.
    place(fastestfingerwinner, Place::Parked);
    place(fastestfinger, Place::Shown);
    fastestfinger.results.setText(Title);
    fastestfinger.fingergo.show();
    fastestfinger.gobutton.show();
    // A press disarms and hides GO, so each race has to show and arm it anew.
    fastestfinger.fingergo.arm([this] { fingergobuttonpress(); });
}

void FastestFinger::fingergobuttonpress()
{
    // Allows one press a race; a second tap would post another request.
    fastestfinger.fingergo.disarm();
    fastestfinger.results.setText("Waiting for results");
    fastestfinger.fingergo.hide();
    fastestfinger.gobutton.hide();
    // A press that the service turned down is said, and GO comes back for another.
    const Handler turnedDown = m_racing.guard([this] {
        place(fastestfinger, Place::Parked);
        report(ErrorPanel::General, ConnectionErrorPanel::Notice::NotSaved,
               m_racing.guard([this] { startRace(); }));
    });
    const Handler lost = m_racing.guard([this] {
        qCDebug(plannerLog) << "finger feedback error";
        // Repeats the whole press after the pause. GO is hidden and disarmed by then, so the
        // student can't press in between.
        tweener().wait(fastestfinger, PauseBeforePressingAgain).then([this] { fingergobuttonpress(); });
    });
    post("/feedbackfingergob.php", lessonForm(state()), Fallback::own(turnedDown, lost))
        .onReply(m_racing.guard([this](const ReplyList &reply) { onLoginCompletefastlogin2(reply); }));
}

void FastestFinger::onLoginCompletefastlogin2(const ReplyList &reply)
{
    if (reply.isAccepted()) {
        place(fastestfinger, Place::Parked);
        place(fastestfingerwinner, Place::Shown);
        fastestfingerwinner.nobutton.arm([this] { winnercancelbuttonpress(); });
    } else if (reply.status() == "false") {
        fastestfinger.results.setText(Lost);
        // The pad is still sliding off while the next wait begins. If a race starts before the
        // slide ends, startRace() stops it and puts the pad back in place.
        slideOut(fastestfinger, Side::Left);
        waitForRace();
    }
}

void FastestFinger::winnercancelbuttonpress()
{
    fastestfingerwinner.nobutton.disarm();
    slideOut(fastestfingerwinner, Side::Left);
    waitForRace();
}

void FastestFinger::waitingcancelbuttonpress2()
{
    // Comes before the slide, since a reply accepted while the notice leaves would otherwise start
    // a race that the student has just cancelled.
    m_racing.advance();
    waitingmessage.nobutton.disarm();
    slideOut(waitingmessage, Side::Right).then([this] { giveMenuBack(); });
}

void FastestFinger::giveMenuBack()
{
    slideIn(m_menu, Side::Left);
    overlay().undim();
}
