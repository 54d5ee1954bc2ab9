#pragma once

#include "Gate.h"

#include <QHash>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QTcpServer>

#include <chrono>

class QSslSocket;

namespace school {

/// Takes TLS connections and hands each on, behind its Gate, once its handshake is done. A handshake that is
/// abandoned, stalls or dawdles is dropped after `handshakeTime`, and the oldest one is dropped when too many
/// are under way, so that however many of them there are, the listener goes on taking new connections. One
/// address has at most `connectionsPerAddress` connections open; those beyond are closed at once.
class Listener : public QTcpServer
{
public:
    Listener(const QSslConfiguration &tls, std::chrono::milliseconds handshakeTime, int connectionsPerAddress,
             Gate::Times times, Admission admission, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void drop(QSslSocket *socket);
    void handOver(QSslSocket *socket);

    QSslConfiguration m_tls;
    std::chrono::milliseconds m_handshakeTime;
    int m_connectionsPerAddress;
    Gate::Times m_times;
    Admission m_admission;
    /// The connections open from each address.
    QHash<QHostAddress, int> m_connections;
    /// Counts a connection out when it goes, whoever has it then.
    QObject m_counting;
    /// The oldest first.
    QList<QSslSocket *> m_handshaking;
};

} // namespace school
