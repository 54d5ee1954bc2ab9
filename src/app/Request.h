#pragma once

#include "Epoch.h"
#include "Form.h"
#include "ReplyList.h"
#include "toolkit/Turn.h"

#include <QObject>

#include <memory>
#include <optional>

class HttpClient;
class Presenter;
struct HttpRequest;

/// What is decided once for every answer, before any handler of its request runs: the stage's part.
class RequestRouter
{
public:
    /// The service has ended the sign-in (HTTP 401 or 403), and no handler of the request runs. Returns false
    /// where nobody is signed in, to take it as a refusal of the request instead.
    virtual bool endSignIn() = 0;
    /// The service has turned a request down.
    virtual void noteRefusal() = 0;

protected:
    ~RequestRouter() = default;
};

/// A request on its way to the service. A screen sends one with Presenter::post() or send(), which take what
/// its refusal and failure give the student; a handler named here for either replaces that. Name one handler
/// for the answer.
///
///     post("/targetadd.php", form, Fallback::giveBack(ErrorPanel::AddTarget, [this] { offerForm(); }))
///         .onAccepted([this] { reload(); });
///
/// It belongs to the visit it was posted in: once that has ended, its answer runs no handler at all, but for
/// the one named with restoreWhenNotKept(). An ended sign-in is the router's, and reaches no other handler
/// either.
class Request
{
public:
    using ReplyHandler = std::function<void(const ReplyList &)>;

    /// Its handlers run even after the visit has ended, for work that must be finished whatever the student
    /// does next. They may then touch nothing on screen.
    Request &outlivesVisit();

    Request &onBody(std::function<void(const QByteArray &)> handler);
    Request &onReply(ReplyHandler handler);
    /// Only for a reply that has a list.
    Request &onList(ReplyHandler handler);
    /// For the status "true". Any other answer turns down what was sent, and goes to the refusal.
    Request &onAccepted(Handler handler);
    /// The same, with a refusal of its own, which also takes the refusals of onRefusal().
    Request &onAccepted(Handler accepted, Handler refused);
    /// For the service turning the request down as a whole: HTTP 429, 413 or 415, and 401 or 403 where
    /// nobody is signed in; and for an answer other than "true" where onAccepted() reads it.
    Request &onRefusal(Handler handler);
    /// For HTTP 429 alone, where a pause is worded apart from other refusals. Without it, a pause is a
    /// refusal.
    Request &onPause(Handler handler);
    /// For a network failure. A refusal is a reply.
    Request &onFailure(Handler handler);
    /// For whatever the app holds of what the service keeps, changed ahead of its answer: runs when the
    /// request is not kept (a refusal, an ended sign-in, no answer, or an answer other than "true" where
    /// onAccepted() reads it), whether or not its visit is still on, and before any other handler. It puts
    /// back that record, and a mark drawn straight from it; it shows, moves and arms nothing, as the screen
    /// it was sent from may be gone.
    Request &restoreWhenNotKept(Handler restore);

private:
    friend class Presenter;

    struct Handlers
    {
        std::function<void(const QByteArray &)> answer;
        Handler refusal;
        Handler pause;
        Handler failure;
        Handler restore;
        bool readsAcceptance = false;
        bool outlivesVisit = false;
        /// Whether the answer being heard is of the visit on show, which the stage may then be told of.
        bool visitOnShow = true;
    };

    /// No handler runs once `context` is gone, nor once `visit` has moved on.
    static Request send(HttpClient &http, RequestRouter &router, QObject &context, const Epoch &visit,
                        const HttpRequest &request);

    explicit Request(RequestRouter &router)
        : m_router(&router)
    {}

    RequestRouter *m_router;
    std::shared_ptr<Handlers> m_handlers = std::make_shared<Handlers>();
};
