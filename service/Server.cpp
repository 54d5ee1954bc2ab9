#include "Server.h"

#include "Certificate.h"
#include "Listener.h"

#include <QFutureWatcher>
#include <QTcpSocket>
#include <QTimer>
#include <QtConcurrent>

namespace school {

namespace {

constexpr int NotFound = 404;
constexpr int TooLarge = 413;
/// The requests that need no sign-in carry a few short fields.
constexpr qint64 LargestOpenBody = 4 * 1024;

void write(QHttpServerResponder &responder, const Answer &answer)
{
    // Otherwise an answer written in pieces waits for the first piece to be acknowledged.
    responder.socket()->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.httpStatus));
    responder.writeHeader("Content-Type", answer.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeHeader("X-Content-Type-Options", "nosniff");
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

Server::Server(const QDir &folder, Endpoints endpoints, std::chrono::milliseconds handshakeTime)
    : m_database(folder.filePath("school.db"))
    , m_outbox(folder.filePath("outbox"))
    , m_endpoints(std::move(endpoints))
    , m_tls(loopbackTls(folder))
    , m_handshakeTime(handshakeTime)
{
    // With no routes, every request arrives here.
    m_http.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        serve(request, std::move(responder));
    });
}

quint16 Server::listen(quint16 port)
{
    auto *listener = new Listener(
        m_tls, m_handshakeTime, [this](const RequestHead &head) { return admit(head); }, &m_http);
    if (!listener->listen(QHostAddress::LocalHost, port))
        return 0;
    m_http.bind(listener);
    return listener->serverPort();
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

/// Before the body has been read: so that nobody can make the service read and parse much without signing in.
int Server::admit(const RequestHead &head)
{
    const bool isPost = head.method == "POST";
    const QString path = QUrl::fromEncoded(head.path).path();
    if ((!isPost && head.method != "GET") || (isPost && !m_endpoints.posts.contains(path)))
        return NotFound;
    if (isPost && m_endpoints.open.contains(path))
        return head.bodySize > LargestOpenBody ? TooLarge : 0;
    if (head.bodySize > (isPost ? LargestBody : 0))
        return TooLarge;
    const std::optional<Student> student = studentSignedIn(m_database, head.token);
    if (!student)
        return Forbidden;
    m_admitted.emplace(head.token, *student);
    return 0;
}

void Server::serve(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const Endpoint endpoint = endpointFor(request);
    if (!endpoint)
        return respond(std::move(responder), Answer::httpError(NotFound));

    const QByteArray token = signInTokenIn(request.value("Cookie"));
    std::optional<Student> admitted;
    if (m_admitted && m_admitted->first == token)
        admitted = m_admitted->second;
    m_admitted.reset();
    const auto call = std::make_shared<Call>(m_database, m_outbox, request.url(), request.body(), token,
                                             request.remoteAddress().toString(), admitted);
    const Answer answer = run(endpoint, *call);
    if (!answer.work)
        return respond(std::move(responder), answer);

    // The watcher goes with the socket, and the answer with it, if the student goes before the work is done.
    const auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
    auto *watcher = new QFutureWatcher<void>(kept->socket());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher, kept, call, answer] {
        watcher->deleteLater();
        // Others have been served meanwhile, and may have ended the sign-in.
        m_admitted.reset();
        call->forgetSignIn();
        respond(std::move(*kept), run(answer.then, *call));
    });
    watcher->setFuture(QtConcurrent::run(&m_slowWork, answer.work));
}

Answer Server::run(const std::function<Answer(Call &)> &step, Call &call)
{
    try {
        Answer answer;
        m_database.transaction([&] { answer = step(call); });
        return answer;
    } catch (const Refusal &refusal) {
        return Answer::httpError(refusal.httpStatus);
    } catch (const std::exception &error) {
        qWarning().noquote() << call.url().path() << "failed:" << error.what();
        return Answer::httpError(500);
    }
}

} // namespace school
