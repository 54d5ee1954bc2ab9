#include "Listener.h"

#include <QSslSocket>
#include <QTimer>

#include <unistd.h>

namespace school {

namespace {

/// Far more than the students of a school connect at once; each costs a socket and some memory.
constexpr qsizetype MostHandshakes = 256;
/// After running out of sockets, the wait before taking connections again.
constexpr std::chrono::milliseconds AcceptPause{100};

} // namespace

Listener::Listener(const QSslConfiguration &tls, std::chrono::milliseconds handshakeTime,
                   int connectionsPerAddress, Gate::Times times, Admission admission, QObject *parent)
    : QTcpServer(parent)
    , m_tls(tls)
    , m_handshakeTime(handshakeTime)
    , m_connectionsPerAddress(connectionsPerAddress)
    , m_times(times)
    , m_admission(std::move(admission))
{
    // Out of sockets, QTcpServer stops taking connections until it is told to start again.
    connect(this, &QTcpServer::acceptError, this, [this] {
        if (!m_handshaking.isEmpty())
            drop(m_handshaking.first());
        QTimer::singleShot(AcceptPause, this, &QTcpServer::resumeAccepting);
    });
}

// QSslServer counts the handshakes under way against the pending connections, stops taking connections when
// they reach their most, and only starts again when a finished connection is taken: never, if every handshake
// is abandoned. Here a handshake counts for nothing until it is done.
void Listener::incomingConnection(qintptr descriptor)
{
    if (m_handshaking.size() >= MostHandshakes)
        drop(m_handshaking.first());

    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        delete socket;
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    int &open = m_connections[peer];
    if (open >= m_connectionsPerAddress) {
        socket->abort();
        delete socket;
        return;
    }
    ++open;
    connect(socket, &QObject::destroyed, &m_counting, [this, peer] {
        if (const auto open = m_connections.find(peer); open != m_connections.end() && --*open == 0)
            m_connections.erase(open);
    });
    socket->setSslConfiguration(m_tls);
    m_handshaking.append(socket);

    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, socket] { drop(socket); });
    deadline->start(m_handshakeTime);
    connect(socket, &QSslSocket::encrypted, this, [this, socket, deadline] {
        delete deadline;
        handOver(socket);
    });
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { drop(socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket] { drop(socket); });
    socket->startServerEncryption();
}

void Listener::drop(QSslSocket *socket)
{
    m_handshaking.removeOne(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void Listener::handOver(QSslSocket *socket)
{
    m_handshaking.removeOne(socket);
    socket->disconnect(this);
    // Before the HTTP server, so that the gate sees each piece of a request before the server reads it.
    new Gate(*socket, m_admission, m_times);
    addPendingConnection(socket);
}

} // namespace school
