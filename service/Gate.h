#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

class QTcpSocket;

namespace school {

/// What a request says of itself before its body.
struct RequestHead
{
    QByteArray method;
    /// The target without its query.
    QByteArray path;
    qint64 bodySize = 0;
    /// The sign-in cookie's value, or nothing.
    QByteArray token;
};

/// The value of the sign-in cookie among those of a Cookie header, or nothing.
QByteArray signInTokenIn(const QByteArray &cookies);

/// Decides on a request from its head alone: 0 lets it in, any other number is the HTTP status that refuses
/// it.
using Admission = std::function<int(const RequestHead &)>;

/// Stands on a connection in front of the HTTP server, and looks at each piece of a request before the server
/// reads it. It answers a request that it refuses from its head, whose body is then never read, and closes
/// the connection. It also closes one whose head is too long or slow in coming, whose body stalls, or that
/// has been idle for long.
///
/// The HTTP server reads whatever has come each time the socket says that more has, after the gate has
/// looked.
class Gate : public QObject
{
public:
    Gate(QTcpSocket &socket, Admission admission);

private:
    void look();
    /// Returns the refusing status, or 0.
    int judge(const QByteArray &head);
    void refuse(int status);
    void wait();

    QTcpSocket &m_socket;
    Admission m_admission;
    /// Of a head still coming.
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
    bool m_refused = false;
    QTimer m_patience;
};

} // namespace school
