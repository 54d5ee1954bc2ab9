#include "AppStage.h"

#include "SlideTransition.h"

#include <algorithm>

AppStage::AppStage(Platform platform, Clock &clock)
    : m_platform(std::move(platform))
    , m_tweener(clock)
{
    crashed.arm([this] { crashedbuttonpress(); });
    for (const Popup &panel : errorconnectionmessage) {
        watch(panel);
        m_tweener.shareAcrossVisits(panel); // One whose OK has been tapped finishes its slide away.
    }
    signinended.setNotice(ConnectionErrorPanel::Notice::SignInEnded);
    watch(signinended);
    m_tweener.shareAcrossVisits(signinended); // Its OK's slide away outlasts the visit it ends.
}

AppStage::~AppStage() = default;

void AppStage::goTo(Frame frame)
{
    Turn::afterwards([this, frame] { enter(frame); });
}

QVariantList AppStage::screens() const
{
    QVariantList result;
    for (const auto &[frame, screen] : m_screens)
        result.append(QVariant::fromValue(screen.get()));
    return result;
}

void AppStage::adopt(std::unique_ptr<Screen> screen)
{
    Q_ASSERT(!m_screens.contains(screen->frame()));
    screen->recordDrawnState();
    for (const Popup *popup : screen->popups())
        watch(*popup);
    const Frame frame = screen->frame();
    m_screens.emplace(frame, std::move(screen));
}

void AppStage::enter(Frame frame)
{
    switch (frame) {
    case Frame::ToSubjectList:
        return enter(Frame::SubjectList);
    case Frame::ToTriumphHome:
        return enter(Frame::TriumphHome);
    case Frame::ToRevisionHome:
        return enter(Frame::RevisionHome);
    case Frame::CrashReplay:
        overlay.raiseAtOnce();
        return showScreen(frameOf(crashednumber), Entry::Replay);
    default:
        return showScreen(frame, Entry::Visit);
    }
}

void AppStage::endVisit()
{
    m_visits.advance();
    // A panel still waiting for its OK was about the visit that ended, and its OK would act on the next one.
    // One already on its way out finishes its slide.
    for (ConnectionErrorPanel &panel : errorconnectionmessage) {
        if (!panel.okbutton.isArmed())
            continue;
        panel.okbutton.disarm();
        m_tweener.stop(panel);
        panel.park();
    }
}

void AppStage::showScreen(Frame frame, Entry entry)
{
    // What the visit set moving stops where it stands; the panels are put back below.
    m_tweener.endVisit();
    endVisit();
    crashednumber = screenCodeOf(frame);
    if (frame == Frame::SignIn)
        startUp();

    const auto found = m_screens.find(frame);
    Screen *const previous =
        std::exchange(m_current, found == m_screens.end() ? nullptr : found->second.get());
    if (previous && previous != m_current) {
        previous->setCurrent(false);
        previous->leave();
    }
    if (m_current) {
        m_current->restoreDrawnState();
        if (entry == Entry::Replay)
            m_current->park();
        else if (previous != m_current)
            m_current->parkPopups();
        m_current->setUp();
        m_current->setCurrent(true);
    }
    updatePopupOpen();
}

void AppStage::startUp()
{
    putAwayEndedSignIn();
    overlay.reset();
    m_state.returns = {};
    m_state.refreshrevision = RevisionOpening::Menu;
}

void AppStage::crashedbuttonpress()
{
    overlay.clearAtOnce();
    // Starting the screen again would only meet the ended sign-in again.
    goTo(m_signInEnded ? Frame::SignIn : Frame::CrashReplay);
}

bool AppStage::endSignIn()
{
    // Nobody is signed in there: it is the sign-in, an account or a mail that is turned down.
    if (m_current && m_current->frame() == Frame::SignIn)
        return false;
    if (std::exchange(m_signInEnded, true))
        return true;

    // The screen's other requests are answered in vain, its panels are put away and what it set moving stops.
    m_tweener.endVisit();
    endVisit();
    // A change of the details that is still on its way counts for nothing: the student signs in again with
    // what the service holds.
    const SignedInUser ended = m_state.heldByService();
    m_state.keptSignIn = {ended.editablelogincentreid, ended.editableloginusername};
    m_state.signOut();
    overlay.stopSpinningAtOnce();
    overlay.dim();
    SlideTransition::in(m_tweener, signinended, Side::Right);
    signinended.okbutton.arm([this] {
        signinended.okbutton.disarm();
        SlideTransition::out(m_tweener, signinended, Side::Left);
        goTo(Frame::SignIn);
    });
    return true;
}

void AppStage::noteRefusal()
{
    overlay.noteRefusal();
}

void AppStage::putAwayEndedSignIn()
{
    m_signInEnded = false;
    // Recovery, tapped while it waited for its OK, has done what the OK would have.
    if (!signinended.okbutton.isArmed())
        return;
    signinended.okbutton.disarm();
    m_tweener.stop(signinended);
    signinended.park();
}

void AppStage::watch(const Popup &popup)
{
    connect(&popup, &Popup::xChanged, this, &AppStage::updatePopupOpen);
    connect(&popup, &Popup::inSightChanged, this, &AppStage::updatePopupOpen);
}

void AppStage::updatePopupOpen()
{
    const auto isOpen = std::mem_fn(&Popup::isOpen);
    const auto waits = [](const ConnectionErrorPanel &panel) { return panel.okbutton.isArmed(); };
    const bool open =
        signinended.isOpen() ||
        std::any_of(errorconnectionmessage.begin(), errorconnectionmessage.end(), isOpen) ||
        (m_current && std::any_of(m_current->popups().begin(), m_current->popups().end(), isOpen));
    if (std::exchange(m_popupOpen, open) != open)
        emit popupOpenChanged();

    const bool covered = (waits(signinended) ||
                          std::any_of(errorconnectionmessage.begin(), errorconnectionmessage.end(), waits)) &&
                         m_current &&
                         std::any_of(m_current->popups().begin(), m_current->popups().end(),
                                     [](const Popup *popup) { return popup->isInSight(); });
    if (std::exchange(m_popupsCovered, covered) != covered)
        emit popupsCoveredChanged();
}
