#include "Presenter.h"

#include "AppStage.h"
#include "toolkit/Confirmation.h"

Presenter::Presenter(Presenter *parent, const QString &name)
    : QObject(parent)
    , m_stage(parent->m_stage)
{
    setObjectName(name);
}

Presenter::Presenter(AppStage &stage)
    : m_stage(stage)
{}

const Platform &Presenter::platform() const
{
    return m_stage.platform();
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

Request Presenter::post(const QByteArray &endpoint, const Form &form)
{
    return Request::post(platform().http, m_stage, *this, m_stage.visits(), endpoint, form);
}

Request Presenter::send(const HttpRequest &request)
{
    return Request::send(platform().http, m_stage, *this, m_stage.visits(), request);
}

void Presenter::report(ErrorPanel which, ConnectionErrorPanel::Notice notice, const Handler &recovery,
                       Side from)
{
    ConnectionErrorPanel &panel = m_stage.errorconnectionmessage[int(which)];
    panel.setNotice(notice);
    slideIn(panel, from);
    panel.okbutton.arm([this, &panel, recovery] {
        panel.okbutton.disarm();
        slideOut(panel, Side::Left);
        recovery();
    });
}

void Presenter::postWork(const QByteArray &endpoint, const Form &form, ErrorPanel which, Handler kept,
                         const Handler &giveBack, Side from)
{
    postAnswered(endpoint, form, which, ConnectionErrorPanel::Notice::NotSaved, std::move(kept), giveBack,
                 from);
}

void Presenter::postDeletion(const QByteArray &endpoint, const Form &form, ErrorPanel which, Handler deleted,
                             const Handler &giveBack, Side from)
{
    postAnswered(endpoint, form, which, ConnectionErrorPanel::Notice::NotDeleted, std::move(deleted),
                 giveBack, from);
}

void Presenter::postAnswered(const QByteArray &endpoint, const Form &form, ErrorPanel which,
                             ConnectionErrorPanel::Notice refusal, Handler accepted, const Handler &giveBack,
                             Side from)
{
    post(endpoint, form)
        .onAccepted(std::move(accepted),
                    [this, which, refusal, giveBack, from] { report(which, refusal, giveBack, from); })
        .onFailure([this, which, giveBack, from] { reportFailure(which, giveBack, from); });
}

void Presenter::postTick(const QByteArray &endpoint, const Form &form, ErrorPanel which,
                         const std::function<void(bool stored)> &settle)
{
    // The mark changes back on a screen that is open to taps, which the panel dims until its OK.
    const auto sayNotKept = [this, which](ConnectionErrorPanel::Notice notice) {
        if (overlay().fadedbackground.takesTaps())
            return report(which, notice, [] {});
        overlay().dim();
        report(which, notice, [this] { overlay().undim(); });
    };
    post(endpoint, form)
        .onAccepted([settle] { settle(true); },
                    [settle, sayNotKept] {
                        settle(false);
                        sayNotKept(ConnectionErrorPanel::Notice::NotSaved);
                    })
        .onFailure([settle, sayNotKept] {
            settle(false);
            sayNotKept(ConnectionErrorPanel::Notice::Unreached);
        });
}

void Presenter::saveBehindOverlay(const QByteArray &endpoint, const Form &form, ErrorPanel which)
{
    overlay().show();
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
