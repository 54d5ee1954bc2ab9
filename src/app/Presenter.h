#pragma once

#include "BusyOverlay.h"
#include "ConnectionErrorPanel.h"
#include "Frame.h"
#include "Request.h"
#include "SharedState.h"
#include "SlideTransition.h"

class AppStage;
class Confirmation;
struct Devices;

/// What the student is given when the service turns a request down or does not answer it. A screen cannot
/// send a request without saying which; a handler named on the request itself replaces that part of it.
class Fallback
{
public:
    /// For what the student sent or waits on, and so the usual one: the error panel `which` comes in `from`
    /// that side, saying that the service turned it down (`refusal`) or was not reached, and its OK runs
    /// `giveBack` to put the work back as it was, to be sent again or left. The screen behind it is dimmed
    /// until then.
    static Fallback giveBack(ErrorPanel which, Handler giveBack, Side from = Side::Right,
                             ConnectionErrorPanel::Notice refusal = ConnectionErrorPanel::Notice::NotSaved);
    /// For a load behind the spinner, which carries nothing of the student's: the spinner goes on turning,
    /// its line says that the service said no, or in time that the wait is long, and the recovery button is
    /// the way on.
    static Fallback spinner() { return {}; }
    /// For something extra that nobody waits on and that carries nothing of the student's, such as a list's
    /// pictures: the screen does without it.
    static Fallback doWithout() { return {}; }
    /// The screen's own handling of both.
    static Fallback own(Handler refused, Handler lost);

private:
    friend class Presenter;
    Fallback() = default;

    struct Panel
    {
        ErrorPanel which;
        Handler giveBack;
        Side from;
        ConnectionErrorPanel::Notice refusal;
    };
    std::optional<Panel> m_panel;
    Handler m_refused;
    Handler m_lost;
};

/// Something that holds handlers: a screen, or one panel's share of a large screen. It gives them the words
/// that handlers are written in.
class Presenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// For a share of a screen, declared in it with CONTROL.
    Presenter(Presenter *parent, const QString &name);

protected:
    explicit Presenter(AppStage &stage);

    AppStage &stage() const { return m_stage; }
    /// All of the platform but the network, which a screen reaches through its requests alone.
    const Devices &platform() const;
    SharedState &state() const;
    SignedInUser &user() const { return state().user; }
    ReturnPaths &returns() const { return state().returns; }
    const QString &subjectfocus() const { return state().subjectfocus; }
    const QString &classfocus() const { return state().classfocus; }
    BusyOverlay &overlay() const;
    Tweener &tweener() const;

    /// Takes effect when the running handler has finished.
    void goTo(Frame frame);
    /// The menu of the subject in focus, which for the tutor group is the tutor menu.
    Frame focusedMenu() const;

    /// The request belongs to the visit of the screen on show; see Request. `otherwise` says what the student
    /// is given if the service turns it down or does not answer.
    Request post(const QByteArray &endpoint, const Form &form, const Fallback &otherwise);
    Request send(const HttpRequest &request, const Fallback &otherwise);
    /// The student and the subject in focus, then the given fields: how most of a subject's requests begin.
    Form aboutSubject(const Form &more = {}) const
    {
        return Form{{"userid", user().iduser}, {"subject", subjectfocus()}}.add(more);
    }
    /// Slides an error panel in, saying what became of what was sent, and dims the screen behind it where
    /// nothing does yet. Its OK slides it out, undims what it dimmed and runs `recovery`, once; a later
    /// report replaces it. The panel belongs to the visit: if that ends first, the stage puts it away and its
    /// OK does nothing.
    void report(ErrorPanel which, ConnectionErrorPanel::Notice notice, const Handler &recovery,
                Side from = Side::Right);
    /// A request that got no answer.
    void reportFailure(ErrorPanel which, const Handler &recovery, Side from = Side::Right)
    {
        report(which, ConnectionErrorPanel::Notice::Unreached, recovery, from);
    }
    /// A save that the service turned down, which is worded apart from a lost connection: trying again at
    /// once would most likely be turned down too.
    void reportRefusal(ErrorPanel which, const Handler &recovery, Side from = Side::Right)
    {
        report(which, ConnectionErrorPanel::Notice::NotSaved, recovery, from);
    }
    /// Posts what the student typed, ticked, painted or drew. "true" runs `kept`; anything else brings the
    /// panel of Fallback::giveBack().
    void postWork(const QByteArray &endpoint, const Form &form, ErrorPanel which, Handler kept,
                  const Handler &giveBack, Side from = Side::Right);
    /// The same for a deletion, whose refusal says that nothing was deleted.
    void postDeletion(const QByteArray &endpoint, const Form &form, ErrorPanel which, Handler deleted,
                      const Handler &giveBack, Side from = Side::Right);
    /// Posts a tap on a mark that already shows its new state. `settle` hears whether the service kept it,
    /// and is told that it did not even once the visit is over (see Request::restoreWhenNotKept()): it puts
    /// the mark back as the service holds it, and nothing else. The panel `which` says why.
    void postTick(const QByteArray &endpoint, const Form &form, ErrorPanel which,
                  const std::function<void(bool stored)> &settle);
    /// Posts a save behind the overlay, which "true" lowers again, as does the OK of a refusal or a network
    /// failure.
    void saveBehindOverlay(const QByteArray &endpoint, const Form &form,
                           ErrorPanel which = ErrorPanel::General);

    Tween &slide(Element &element, qreal x) { return tweener().slide(element, x); }
    Tween &fade(Element &element, qreal alpha) { return tweener().fade(element, alpha); }
    /// From off the stage to the shown place.
    Tween &slideIn(Element &panel, Side from) { return SlideTransition::in(tweener(), panel, from); }
    /// From the shown place off the stage.
    Tween &slideOut(Element &panel, Side to) { return SlideTransition::out(tweener(), panel, to); }
    /// Shows the element and fades it from 0 to 1.
    Tween &fadeIn(Element &element);
    /// From wherever its alpha stands to 0.
    Tween &fadeOut(Element &element) { return fade(element, 0); }

    /// Dims the screen and slides the pop-up in.
    Tween &openPopup(Popup &popup);
    /// Undims the screen and slides the pop-up out.
    Tween &closePopup(Popup &popup);
    /// Opens a pop-up whose one button closes it again.
    void openViewer(Popup &popup, Button &close);
    /// Opens a confirmation. No closes it; yes runs `onYes` with the confirmation still in place.
    void confirm(Confirmation &confirmation, const Handler &onYes);
    /// Fades a next-page arrow in and arms it if there is a next page, and hides it if not.
    void offerNextPage(ButtonPanel &arrow, bool hasNextPage, Handler onTap);

private:
    AppStage &m_stage;
};
