#pragma once

#include "BusyOverlay.h"
#include "ConnectionErrorPanel.h"
#include "Epoch.h"
#include "Frame.h"
#include "Screen.h"
#include "SharedState.h"
#include "platform/Platform.h"

#include <map>
#include <memory>

/// Owns the screens, one to a frame, and all that they share. It knows none of them by type.
///
/// Every answer passes it first: a sign-in that the service has ended ends here for the whole app, whatever
/// screen asked, with a panel of the stage's own whose OK leads to the sign-in screen.
class AppStage : public QObject, public RequestRouter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList screens READ screens CONSTANT)
    Q_PROPERTY(bool popupOpen READ isPopupOpen NOTIFY popupOpenChanged)
    Q_PROPERTY(bool popupsCovered READ arePopupsCovered NOTIFY popupsCoveredChanged)

public:
    AppStage(Platform platform, Clock &clock);
    ~AppStage() override;

    /// Makes a screen, which lives as long as the stage. All are added before the window is made.
    template<typename ScreenType, typename... Arguments>
    ScreenType &add(Arguments &&...arguments)
    {
        auto screen = std::make_unique<ScreenType>(*this, std::forward<Arguments>(arguments)...);
        ScreenType &added = *screen;
        adopt(std::move(screen));
        return added;
    }

    /// Takes effect when the running handler has finished, before any other event is handled.
    void goTo(Frame frame);
    Frame frame() const { return frameOf(crashednumber); }

    SharedState &state() { return m_state; }
    Tweener &tweener() { return m_tweener; }
    /// Moves on each time a visit to a screen ends: when another screen takes over, when recovery restarts
    /// the screen, or when the screen itself starts again from its beginning (see Screen::renewVisit()).
    const Epoch &visits() const { return m_visits; }

    QVariantList screens() const;
    /// An open pop-up covers the spinner, which can then rest.
    bool isPopupOpen() const { return m_popupOpen; }
    /// A panel of the stage waits for its OK while a pop-up of the screen is in sight: the pop-up is dimmed
    /// with the screen, and takes no taps, until the panel is closed.
    bool arePopupsCovered() const { return m_popupsCovered; }

signals:
    void popupOpenChanged();
    void popupsCoveredChanged();

private:
    friend class Presenter; // Which alone reaches the network, for the requests that it sends.
    friend class Screen;
    enum class Entry { Visit, Replay };

    const Platform &platform() const { return m_platform; }

    void adopt(std::unique_ptr<Screen> screen);
    void endVisit();
    void enter(Frame frame);
    void showScreen(Frame frame, Entry entry);
    void startUp();
    void crashedbuttonpress();
    bool endSignIn() override;
    void noteRefusal() override;
    void putAwayEndedSignIn();
    void watch(const Popup &popup);
    void updatePopupOpen();

    Platform m_platform;
    SharedState m_state;
    Tweener m_tweener;

public:
    CONTROL(Element, world) // The backdrop.
    CONTROL(BusyOverlay, overlay, m_tweener)
    CONTROL_FAMILY(ConnectionErrorPanel, errorconnectionmessage, 7, ConnectionErrorPanel::nameOf)
    CONTROL(ConnectionErrorPanel, signinended) // Says that the service has ended the sign-in.
    CONTROL(Button, crashed)                   // The recovery button.

private:
    std::map<Frame, std::unique_ptr<Screen>> m_screens;
    Screen *m_current = nullptr;
    ScreenCode crashednumber = screenCodeOf(Frame::SignIn); // The screen that recovery would replay.
    bool m_popupOpen = false;
    bool m_popupsCovered = false;
    bool m_signInEnded = false; // From the service's word until the sign-in screen is on show.
    Epoch m_visits;
};
