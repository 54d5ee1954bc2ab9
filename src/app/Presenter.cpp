/*
 * Gives a screen's handlers their common moves: sending requests, raising error panels, opening
 * pop-ups and dimming what lies behind them. A post goes through send(), which turns the Fallback
 * into refusal and failure handlers before the caller names one for the answer. An error panel
 * runs from report() to its OK button and on to the caller's recovery. The overlay belongs to the
 * stage and is shared, so whoever dims or shows it has to undo that.
 */
#include "Presenter.h"

#include "AppStage.h"
#include "platform/HttpClient.h"
#include "toolkit/Confirmation.h"

Fallback Fallback::giveBack(ErrorPanel which, Handler giveBack, Side from,
                            ConnectionErrorPanel::Notice refusal)
{
    Fallback fallback;
    fallback.m_panel = Panel{which, std::move(giveBack), from, refusal};
    return fallback;
}

Fallback Fallback::own(Handler refused, Handler lost)
{
    Fallback fallback;
    fallback.m_refused = std::move(refused);
    fallback.m_lost = std::move(lost);
    return fallback;
}

// A share works on its parent's stage, and as a QObject child it is deleted with the parent.
Presenter::Presenter(Presenter *parent, const QString &name)
    : QObject(parent)
    , m_stage(parent->m_stage)
{
    setObjectName(name);
}

Presenter::Presenter(AppStage &stage)
    : m_stage(stage)
{}

const Devices &Presenter::platform() const
{
    return m_stage.platform().devices;
}

SharedState &Presenter::state() const
{
    return m_stage.state();
}

BusyOverlay &Presenter::overlay() const
{
    return m_stage.overlay;
}

Tweener &Presenter::tweener() const
{
    return m_stage.tweener();
}

void Presenter::goTo(Frame frame)
{
    m_stage.goTo(frame);
}

Frame Presenter::focusedMenu() const
{
    return subjectfocus() == TutorGroup ? Frame::TutorHome : Frame::SubjectHome;
}

Request Presenter::post(const QByteArray &endpoint, const Form &form, const Fallback &otherwise)
{
    return send({HttpRequest::Method::Post, endpoint, "application/x-www-form-urlencoded", form.urlEncoded()},
                otherwise);
}

Request Presenter::send(const HttpRequest &request, const Fallback &otherwise)
{
    Request sent = Request::send(m_stage.platform().http, m_stage, *this, m_stage.visits(), request);
    // A Fallback holds either a panel or handlers. That of spinner() and doWithout() holds
    // neither, so a refusal or failure then runs nothing unless the caller names a handler.
    if (const std::optional<Fallback::Panel> &panel = otherwise.m_panel) {
        // The panel is copied into both handlers, as `otherwise` is often a temporary that is gone
        // when the answer comes.
        sent.onRefusal(
                [this, panel = *panel] { report(panel.which, panel.refusal, panel.giveBack, panel.from); })
            .onFailure([this, panel = *panel] { reportFailure(panel.which, panel.giveBack, panel.from); });
    } else {
        sent.onRefusal(otherwise.m_refused).onFailure(otherwise.m_lost);
    }
    // The returned request shares its handlers with the waiting reply, so those the caller chains
    // on after sending still count.
    return sent;
}

void Presenter::report(ErrorPanel which, ConnectionErrorPanel::Notice notice, const Handler &recovery,
                       Side from)
{
    // What the panel is about stays in view behind it, but out of reach until its OK.
    const bool dims = !overlay().fadedbackground.takesTaps();
    // The OK handler remembers this choice, so a panel raised over a screen that was dimmed
    // already leaves that dimming in place.
    if (dims)
        overlay().dim();
    ConnectionErrorPanel &panel = m_stage.errorconnectionmessage[int(which)];
    panel.setNotice(notice);
    slideIn(panel, from);
    panel.okbutton.arm([this, &panel, recovery, dims] {
        panel.okbutton.disarm();
        slideOut(panel, Side::Left);
        if (dims)
            overlay().undim();
        // Recovery runs last, with the button disarmed and the dimming undone, because it may
        // raise a panel or arm controls itself.
        recovery();
    });
}

void Presenter::postWork(const QByteArray &endpoint, const Form &form, ErrorPanel which, Handler kept,
                         const Handler &giveBack, Side from)
{
    // onAccepted() hands an answer other than "true" to the refusal that post() has set, so it
    // raises the same panel as a refused request.
    post(endpoint, form, Fallback::giveBack(which, giveBack, from)).onAccepted(std::move(kept));
}

void Presenter::postDeletion(const QByteArray &endpoint, const Form &form, ErrorPanel which, Handler deleted,
                             const Handler &giveBack, Side from)
{
    post(endpoint, form, Fallback::giveBack(which, giveBack, from, ConnectionErrorPanel::Notice::NotDeleted))
        .onAccepted(std::move(deleted));
}

// An answer settles the mark at most once: with false through the restore handler, which runs
// before the panel comes in, or with true on acceptance. The panel's OK has nothing left to put
// back.
void Presenter::postTick(const QByteArray &endpoint, const Form &form, ErrorPanel which,
                         const std::function<void(bool stored)> &settle)
{
    // The mark has changed back by the time the panel says why.
    post(endpoint, form, Fallback::giveBack(which, [] {}))
        .restoreWhenNotKept([settle] { settle(false); })
        .onAccepted([settle] { settle(true); });
}

void Presenter::saveBehindOverlay(const QByteArray &endpoint, const Form &form, ErrorPanel which)
{
    overlay().show();
    // One handler serves both ends, so the overlay comes down on "true" or at the panel's OK, and
    // stays up until then.
    const Handler resume = [this] { overlay().hide(); };
    postWork(endpoint, form, which, resume, resume);
}

Tween &Presenter::fadeIn(Element &element)
{
    element.show();
    return fade(element, 1).from(0);
}

Tween &Presenter::openPopup(Popup &popup)
{
    overlay().dim();
    return slideIn(popup, Side::Right);
}

Tween &Presenter::closePopup(Popup &popup)
{
    overlay().undim();
    return slideOut(popup, Side::Left);
}

void Presenter::openViewer(Popup &popup, Button &close)
{
    openPopup(popup);
    close.arm([this, &popup, &close] {
        close.disarm();
        closePopup(popup);
    });
}

void Presenter::confirm(Confirmation &confirmation, const Handler &onYes)
{
    openPopup(confirmation);
    // Only the no answer closes the pop-up here; `onYes` has to close it itself when it is done.
    confirmation.armAnswers(onYes, [this, &confirmation] { closePopup(confirmation); });
}

void Presenter::offerNextPage(ButtonPanel &arrow, bool hasNextPage, Handler onTap)
{
    if (hasNextPage) {
        fadeIn(arrow);
        arrow.button.arm(std::move(onTap));
    } else {
        arrow.hide();
    }
}
