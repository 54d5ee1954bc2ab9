#include "Server.h"

#include "Certificate.h"

#include <QTcpSocket>
#include <QTimer>

namespace school {

namespace {

QByteArray tokenOf(const QHttpServerRequest &request)
{
    const QByteArray prefix = SignInCookie + '=';
    for (const QByteArray &cookie : request.value("Cookie").split(';')) {
        if (cookie.trimmed().startsWith(prefix))
            return cookie.trimmed().mid(prefix.size());
    }
    return {};
}

void write(QHttpServerResponder &responder, const Answer &answer)
{
    // Otherwise an answer written in pieces waits for the first piece to be acknowledged.
    responder.socket()->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.httpStatus));
    responder.writeHeader("Content-Type", answer.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    if (!answer.cookie.isEmpty())
        responder.writeHeader("Set-Cookie", answer.cookie + "; Path=/; Secure; HttpOnly; SameSite=Strict");
    responder.writeBody(answer.body);
}

void respond(QHttpServerResponder &&responder, const Answer &answer)
{
    if (answer.delay.count() == 0)
        return write(responder, answer);
    const auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTimer::singleShot(answer.delay, kept->socket(), [kept, answer] { write(*kept, answer); });
}

} // namespace

Server::Server(const QDir &folder, Endpoints endpoints)
    : m_database(folder.filePath("school.db"))
    , m_outbox(folder.filePath("outbox"))
    , m_endpoints(std::move(endpoints))
{
    m_http.sslSetup(loopbackTls(folder));
    // With no routes, every request arrives here.
    m_http.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        respond(std::move(responder), answer(request));
    });
}

quint16 Server::listen(quint16 port)
{
    return m_http.listen(QHostAddress::LocalHost, port);
}

Endpoint Server::endpointFor(const QHttpServerRequest &request) const
{
    switch (request.method()) {
    case QHttpServerRequest::Method::Post:
        return m_endpoints.posts.value(request.url().path());
    case QHttpServerRequest::Method::Get:
        return m_endpoints.get;
    default:
        return nullptr;
    }
}

Answer Server::answer(const QHttpServerRequest &request)
{
    const Endpoint endpoint = endpointFor(request);
    if (!endpoint)
        return Answer::httpError(404);

    try {
        Call call(m_database, m_outbox, request.url(), request.body(), tokenOf(request));
        Answer answer;
        m_database.transaction([&] { answer = endpoint(call); });
        return answer;
    } catch (const Refusal &refusal) {
        return Answer::httpError(refusal.httpStatus);
    } catch (const std::exception &error) {
        qWarning().noquote() << request.url().path() << "failed:" << error.what();
        return Answer::httpError(500);
    }
}

} // namespace school
