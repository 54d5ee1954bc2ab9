#pragma once

#include "Presenter.h"

#include <QUrl>

#include <vector>

/// The screen of one frame. It lives as long as the app, so a late reply or slide always finds it.
///
/// Its controls' drawn state is what its constructor leaves: places, texts, looks and armed handlers. On each
/// entry to the frame they go back to that state, pop-ups excepted, and then setUp() runs.
class Screen : public Presenter
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppScreen)
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl art READ art CONSTANT)
    Q_PROPERTY(bool current READ isCurrent NOTIFY currentChanged)

public:
    Frame frame() const { return m_frame; }
    const QUrl &art() const { return m_art; }
    bool isCurrent() const { return m_current; }

signals:
    void currentChanged();

protected:
    /// `art` names a QML file by its module, as in "SignIn/SignInView.qml". It is loaded on the first visit,
    /// and is a ScreenArt with a required property `screen`.
    Screen(AppStage &stage, Frame frame, const QString &art);

    virtual void setUp() = 0;
    /// Crash recovery: puts away whatever could be in the way, just before setUp() runs again.
    virtual void park() = 0;
    /// Runs when another screen takes over, once its slides have stopped, to put back what it moved that is
    /// not its own.
    virtual void leave() {}

    void parkPopups();
    /// Ends the visit without leaving, for a screen that starts over from its beginning on the spot: what was
    /// asked before gets no answer.
    void renewVisit();

private:
    friend class AppStage;

    const std::vector<Popup *> &popups() const { return m_popups; }
    void recordDrawnState() { recordDrawnState(*this); }
    void recordDrawnState(const QObject &parent);
    void restoreDrawnState();
    void setCurrent(bool current);

    Frame m_frame;
    QUrl m_art;
    bool m_current = false;
    std::vector<Handler> m_drawnState;
    std::vector<Popup *> m_popups;
};
