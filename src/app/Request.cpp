#include "Request.h"

#include "platform/HttpClient.h"
#include "platform/Log.h"

#include <QPointer>

namespace {

bool endsSignIn(const HttpResult &result)
{
    return result.status == HttpStatus::Unauthorized || result.status == HttpStatus::Forbidden;
}

/// The service was reached and would not take what was sent, as a whole: too many tries, or a body too large
/// or of a kind it does not store.
bool turnsDown(const HttpResult &result)
{
    return result.status == HttpStatus::TooManyRequests || result.status == HttpStatus::PayloadTooLarge ||
           result.status == HttpStatus::UnsupportedMediaType;
}

} // namespace

Request Request::send(HttpClient &http, RequestRouter &router, QObject &context, const Epoch &visit,
                      const HttpRequest &request)
{
    Request sent(router);
    http.send(request, [handlers = sent.m_handlers, router = &router, alive = QPointer(&context),
                        visit = visit.now()](const HttpResult &result) {
        if (!alive)
            return;
        const bool onShow = handlers->outlivesVisit || visit.isCurrent();
        const bool kept =
            !result.failure && (!handlers->readsAcceptance || ReplyList(result.body).isAccepted());
        if (!onShow && (kept || !handlers->restore))
            return;
        const Turn turn;
        if (!kept && handlers->restore)
            handlers->restore();
        if (!onShow)
            return;
        // An answer heard after its visit may say nothing of its own to the screen now on show.
        handlers->visitOnShow = visit.isCurrent();
        if (result.failure)
            qCDebug(plannerLog).noquote() << *result.failure;
        // An ended sign-in is said by the stage, whichever screen asked; once a visit is over, not at all.
        if (endsSignIn(result) && (!visit.isCurrent() || router->endSignIn()))
            return;
        if (endsSignIn(result) || turnsDown(result)) {
            if (handlers->visitOnShow)
                router->noteRefusal();
            const Handler &refusal = result.status == HttpStatus::TooManyRequests && handlers->pause
                                         ? handlers->pause
                                         : handlers->refusal;
            if (refusal)
                refusal();
        } else if (result.failure) {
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
    m_handlers->outlivesVisit = true;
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
    m_handlers->readsAcceptance = true;
    // The refusal is read when the answer comes, so that one named after this counts.
    // The handlers hold this one, and so outlive it.
    return onReply([handler = std::move(handler), handlers = m_handlers.get(),
                    router = m_router](const ReplyList &reply) {
        if (reply.isAccepted()) {
            handler();
        } else {
            if (handlers->visitOnShow)
                router->noteRefusal();
            if (handlers->refusal)
                handlers->refusal();
        }
    });
}

Request &Request::onAccepted(Handler accepted, Handler refused)
{
    onRefusal(std::move(refused));
    return onAccepted(std::move(accepted));
}

Request &Request::onRefusal(Handler handler)
{
    m_handlers->refusal = std::move(handler);
    return *this;
}

Request &Request::onPause(Handler handler)
{
    m_handlers->pause = std::move(handler);
    return *this;
}

Request &Request::onFailure(Handler handler)
{
    m_handlers->failure = std::move(handler);
    return *this;
}

Request &Request::restoreWhenNotKept(Handler restore)
{
    m_handlers->restore = std::move(restore);
    return *this;
}
