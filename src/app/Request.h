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

/// A request on its way to the service. Say on the spot what should follow it; an outcome that nothing was
/// named for passes in silence. Name one handler for the answer, and one for a failure if it matters.
///
///     post("/targetadd.php", form).onAccepted([this] { reload(); }).onFailure([this] { offerRetry(); });
///
/// It belongs to the visit it was posted in: once that has ended, its answer runs no handler at all.
class Request
{
public:
    using ReplyHandler = std::function<void(const ReplyList &)>;

    /// No handler runs once `context` is gone, nor once `visit` has moved on.
    static Request post(HttpClient &http, QObject &context, const Epoch &visit, const QByteArray &endpoint,
                        const Form &form);
    static Request send(HttpClient &http, QObject &context, const Epoch &visit, const HttpRequest &request);

    /// Its handlers run even after the visit has ended, for work that must be finished whatever the student
    /// does next. They may then touch nothing on screen.
    Request &outlivesVisit();

    Request &onBody(std::function<void(const QByteArray &)> handler);
    Request &onReply(ReplyHandler handler);
    /// Only for a reply that has a list.
    Request &onList(ReplyHandler handler);
    /// Only for the status "true".
    Request &onAccepted(Handler handler);
    /// For the status "true", and for any other answer, which turns down what was sent.
    Request &onAccepted(Handler accepted, Handler refused);
    /// For a network failure. A refusal is a reply.
    Request &onFailure(Handler handler);

private:
    struct Handlers
    {
        std::function<void(const QByteArray &)> answer;
        Handler failure;
        std::optional<Epoch::Stamp> visit;
    };

    Request() = default;

    std::shared_ptr<Handlers> m_handlers = std::make_shared<Handlers>();
};
