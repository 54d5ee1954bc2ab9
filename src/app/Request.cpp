#include "Request.h"

#include "platform/HttpClient.h"
#include "platform/Log.h"

#include <QPointer>

Request Request::post(HttpClient &http, QObject &context, const Epoch &visit, const QByteArray &endpoint,
                      const Form &form)
{
    return send(
        http, context, visit,
        {HttpRequest::Method::Post, endpoint, "application/x-www-form-urlencoded", form.urlEncoded()});
}

Request Request::send(HttpClient &http, QObject &context, const Epoch &visit, const HttpRequest &request)
{
    Request sent;
    sent.m_handlers->visit = visit.now();
    http.send(request, [handlers = sent.m_handlers, alive = QPointer(&context)](const HttpResult &result) {
        if (!alive || (handlers->visit && !handlers->visit->isCurrent()))
            return;
        const Turn turn;
        if (result.failure) {
            qCDebug(plannerLog).noquote() << *result.failure;
            if (handlers->failure)
                handlers->failure();
        } else if (handlers->answer) {
            handlers->answer(result.body);
        }
    });
    return sent;
}

Request &Request::outlivesVisit()
{
    m_handlers->visit.reset();
    return *this;
}

Request &Request::onBody(std::function<void(const QByteArray &)> handler)
{
    Q_ASSERT(!m_handlers->answer);
    m_handlers->answer = std::move(handler);
    return *this;
}

Request &Request::onReply(ReplyHandler handler)
{
    return onBody([handler = std::move(handler)](const QByteArray &body) { handler(ReplyList(body)); });
}

Request &Request::onList(ReplyHandler handler)
{
    return onReply([handler = std::move(handler)](const ReplyList &reply) {
        if (reply.hasList())
            handler(reply);
    });
}

Request &Request::onAccepted(Handler handler)
{
    return onReply([handler = std::move(handler)](const ReplyList &reply) {
        if (reply.isAccepted())
            handler();
    });
}

Request &Request::onAccepted(Handler accepted, Handler refused)
{
    return onReply([accepted = std::move(accepted), refused = std::move(refused)](const ReplyList &reply) {
        if (reply.isAccepted())
            accepted();
        else
            refused();
    });
}

Request &Request::onFailure(Handler handler)
{
    m_handlers->failure = std::move(handler);
    return *this;
}
