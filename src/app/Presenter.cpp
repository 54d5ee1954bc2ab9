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
    return Request::post(platform().http, *this, m_stage.visits(), endpoint, form);
}

Request Presenter::send(const HttpRequest &request)
{
    return Request::send(platform().http, *this, m_stage.visits(), request);
}

void Presenter::reportFailure(ErrorPanel which, const Handler &recovery, Side from)
{
    report(which, false, recovery, from);
}

void Presenter::reportRefusal(ErrorPanel which, const Handler &recovery, Side from)
{
    report(which, true, recovery, from);
}

void Presenter::report(ErrorPanel which, bool refused, const Handler &recovery, Side from)
{
    ConnectionErrorPanel &panel = m_stage.errorconnectionmessage[int(which)];
    panel.setRefused(refused);
    slideIn(panel, from);
    panel.okbutton.arm([this, &panel, recovery] {
        panel.okbutton.disarm();
        slideOut(panel, Side::Left);
        recovery();
    });
}

void Presenter::saveBehindOverlay(const QByteArray &endpoint, const Form &form, ErrorPanel which)
{
    overlay().show();
    const Handler resume = [this] { overlay().hide(); };
    post(endpoint, form).onAccepted(resume).onFailure([this, which, resume] {
        reportFailure(which, resume);
    });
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
