#pragma once

#include "Form.h"
#include "ReplyList.h"
#include "toolkit/Turn.h"

#include <QObject>

#include <memory>

class HttpClient;
struct HttpRequest;

/// A request on its way to the service. Say on the spot what should follow it; an outcome that nothing was
/// named for passes in silence. Name one handler for the answer, and one for a failure if it matters.
///
///     post("/targetadd.php", form).onAccepted([this] { reload(); }).onFailure([this] { offerRetry(); });
class Request
{
public:
    using ReplyHandler = std::function<void(const ReplyList &)>;

    /// No handler runs once `context` is gone.
    static Request post(HttpClient &http, QObject &context, const QByteArray &endpoint, const Form &form);
    static Request send(HttpClient &http, QObject &context, const HttpRequest &request);

    Request &onBody(std::function<void(const QByteArray &)> handler);
    Request &onReply(ReplyHandler handler);
    /// Only for a reply that has a list.
    Request &onList(ReplyHandler handler);
    /// Only for the status "true".
    Request &onAccepted(Handler handler);
    /// For a network failure. A refusal is a reply.
    Request &onFailure(Handler handler);

private:
    struct Handlers
    {
        std::function<void(const QByteArray &)> answer;
        Handler failure;
    };

    Request() = default;

    std::shared_ptr<Handlers> m_handlers = std::make_shared<Handlers>();
};
