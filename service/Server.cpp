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

constexpr int Unavailable = 503;
/// Each decoding of a picture holds up to some tens of MiB.
constexpr int LargeWorkAtOnce = 2;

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

/// In the order of the requests on the connection.
void respond(Gate &gate, int turn, QHttpServerResponder &&responder, const Answer &answer)
{
    if (answer.delay.count() == 0 && gate.isDue(turn)) {
        write(responder, answer);
        return gate.answer(turn, {});
    }
    const auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
    const auto send = [&gate, turn, kept, answer] {
        gate.answer(turn, [kept, answer] { write(*kept, answer); });
    };
    if (answer.delay.count() == 0)
        return send();
    QTimer::singleShot(answer.delay, kept->socket(), send);
}

} // namespace

Server::Server(const QDir &folder, Endpoints endpoints, const Limits &limits)
    : m_database(folder.filePath("school.db"))
    , m_outbox(folder.filePath("outbox"))
    , m_endpoints(std::move(endpoints))
    , m_tls(loopbackTls(folder))
    , m_limits(limits)
    , m_bodies(limits.bodies)
{
    m_largeWork.setMaxThreadCount(LargeWorkAtOnce);
    // With no routes, every request arrives here.
    m_http.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        serve(request, std::move(responder));
    });
}

quint16 Server::listen(quint16 port)
{
    auto *listener = new Listener(
        m_tls, m_limits.handshakeTime, m_limits.connectionsPerAddress, m_limits.times,
        [this](const RequestHead &head, const QTcpSocket &socket) { return admit(head, socket); }, &m_http);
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

/// Before the body has been read: so that nobody can make the service read and parse much without signing in,
/// nor hold more of it than there is room for.
Admitted Server::admit(const RequestHead &head, const QTcpSocket &socket)
{
    const bool isPost = head.method == "POST";
    const QString path = QUrl::fromEncoded(head.path).path();
    if ((!isPost && head.method != "GET") || (isPost && !m_endpoints.posts.contains(path)))
        return {NotFound};
    Admitted admitted;
    QString owner;
    if (isPost && m_endpoints.open.contains(path)) {
        if (head.bodySize > LargestOpenBody)
            return {TooLarge};
        if (head.bodySize > 0)
            owner = socket.peerAddress().toString();
    } else {
        if (head.bodySize > (isPost ? LargestBody : 0))
            return {TooLarge};
        admitted.student = studentSignedIn(m_database, head.token);
        if (!admitted.student)
            return {Forbidden};
        owner = QString::number(admitted.student->id);
    }
    std::optional<Bodies::Share> body = m_bodies.take(owner, head.bodySize);
    if (!body)
        return {Unavailable};
    admitted.body = *std::move(body);
    admitted.token = head.token;
    return admitted;
}

void Server::serve(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    Gate &gate = Gate::of(*responder.socket());
    const Gate::Turn turn = gate.next();
    const Endpoint endpoint = endpointFor(request);
    if (turn.refusal != 0 || !endpoint)
        return respond(gate, turn.number, std::move(responder),
                       Answer::httpError(turn.refusal != 0 ? turn.refusal : NotFound));

    const QByteArray token = signInTokenIn(request.value("Cookie"));
    const auto call = std::make_shared<Call>(m_database, m_outbox, request.url(), request.body(), token,
                                             request.remoteAddress().toString(),
                                             turn.token == token ? turn.student : std::nullopt);
    const Answer answer = run(endpoint, *call);
    if (!answer.work)
        return respond(gate, turn.number, std::move(responder), answer);

    // The watcher goes with the socket, and the answer with it, if the student goes before the work is done.
    const auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
    auto *watcher = new QFutureWatcher<void>(kept->socket());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [this, watcher, kept, call, answer, &gate, turn = turn.number] {
                         watcher->deleteLater();
                         // Others have been served meanwhile, and may have ended the sign-in.
                         call->forgetSignIn();
                         respond(gate, turn, std::move(*kept), run(answer.then, *call));
                     });
    watcher->setFuture(QtConcurrent::run(answer.large ? &m_largeWork : &m_slowWork, answer.work));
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
