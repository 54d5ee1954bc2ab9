#pragma once

#include "Epoch.h"
#include "Form.h"
#include "ReplyList.h"
#include "toolkit/Turn.h"

#include <QObject>

#include <memory>
#include <optional>

class HttpClient;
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

/// A request on its way to the service. Say on the spot what should follow it; an outcome that nothing was
/// named for passes in silence. Name one handler for the answer, and one for a failure if it matters.
///
///     post("/targetadd.php", form).onAccepted([this] { reload(); }).onFailure([this] { offerRetry(); });
///
/// It belongs to the visit it was posted in: once that has ended, its answer runs no handler at all. An
/// ended sign-in is the router's, and reaches no handler either.
class Request
{
public:
    using ReplyHandler = std::function<void(const ReplyList &)>;

    /// No handler runs once `context` is gone, nor once `visit` has moved on.
    static Request post(HttpClient &http, RequestRouter &router, QObject &context, const Epoch &visit,
                        const QByteArray &endpoint, const Form &form);
    static Request send(HttpClient &http, RequestRouter &router, QObject &context, const Epoch &visit,
                        const HttpRequest &request);

    /// Its handlers run even after the visit has ended, for work that must be finished whatever the student
    /// does next. They may then touch nothing on screen.
    Request &outlivesVisit();

    Request &onBody(std::function<void(const QByteArray &)> handler);
    Request &onReply(ReplyHandler handler);
    /// Only for a reply that has a list.
    Request &onList(ReplyHandler handler);
    /// Only for the status "true".
    Request &onAccepted(Handler handler);
    /// For the status "true", and for any other answer, which turns down what was sent, as do the refusals
    /// of onRefusal().
    Request &onAccepted(Handler accepted, Handler refused);
    /// For the service turning the request down as a whole: HTTP 429, 413 or 415, and 401 or 403 where
    /// nobody is signed in.
    Request &onRefusal(Handler handler);
    /// For HTTP 429 alone, where a pause is worded apart from other refusals. Without it, a pause is a
    /// refusal.
    Request &onPause(Handler handler);
    /// For a network failure. A refusal is a reply.
    Request &onFailure(Handler handler);

private:
    struct Handlers
    {
        std::function<void(const QByteArray &)> answer;
        Handler refusal;
        Handler pause;
        Handler failure;
        bool outlivesVisit = false;
    };

    Request(RequestRouter &router)
        : m_router(&router)
    {}

    RequestRouter *m_router;
    std::shared_ptr<Handlers> m_handlers = std::make_shared<Handlers>();
};
