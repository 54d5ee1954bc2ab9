#pragma once

#include "Bodies.h"
#include "Call.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <map>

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

/// What is made of a request from its head alone.
struct Admitted
{
    /// 0 lets the request in; any other number is the HTTP status that refuses it.
    int refusal = 0;
    /// The student of the sign-in cookie, where the request needs one.
    std::optional<Student> student;
    /// The room that its body takes while it is in flight.
    Bodies::Share body;
    /// The sign-in cookie's value that the student is of.
    QByteArray token;
};

using Admission = std::function<Admitted(const RequestHead &, const QTcpSocket &)>;

/// Stands on a connection in front of the HTTP server, and looks at each piece of a request before the server
/// reads it. A request that it refuses from its head has its body never read: the requests before it are
/// answered, then the refusal, and the connection is closed. It also closes a connection whose head is too
/// long, not whole within the head time, whose body stalls or falls behind its pace, or on which no request
/// has begun within the idle time; blank lines count for nothing.
///
/// It lets in only heads that the HTTP server reads as it does: no more fields than the server keeps, field
/// names that are tokens, no control characters, and one way only to tell where the body ends.
///
/// The answers go out in the order of the requests, however long each takes.
///
/// The HTTP server reads whatever has come each time the socket says that more has, after the gate has
/// looked.
class Gate : public QObject
{
public:
    struct Times
    {
        /// For a whole head, from its first byte, and for a body to go on after a pause.
        std::chrono::milliseconds head{30'000};
        /// For a request to begin on a connection on which none is under way.
        std::chrono::milliseconds idle{300'000};
        /// How far a body may fall behind its pace, from the end of its head.
        std::chrono::milliseconds grace{2'000};
        /// The bytes a second that a body must come at, on average, once its grace is spent. A body that
        /// falls behind is dropped, and its room with it, so that nobody holds room by sending slowly.
        qint64 pace = 8 * 1024;
    };

    /// A request that the HTTP server has read whole, as the gate let it in.
    struct Turn
    {
        int number = 0;
        /// The status that refuses it, or 0.
        int refusal = 0;
        std::optional<Student> student;
        QByteArray token;
    };

    Gate(QTcpSocket &socket, Admission admission, Times times);

    /// The gate of the connection, which every connection that the HTTP server is given has.
    static Gate &of(QTcpSocket &socket);

    /// The request that the HTTP server hands on next, which is the next that the gate let through.
    Turn next();
    /// Whether an answer to the turn would go out at once.
    bool isDue(int turn) const { return turn == m_due; }
    /// Writes the answer to the turn once those to the turns before it have gone; nothing, if it has been
    /// written already, as an answer that is due may be.
    void answer(int turn, std::function<void()> write);

private:
    void look();
    /// Returns the refusing status, or 0.
    int judge(const QByteArray &head);
    /// Leaves the HTTP server, of the bytes it has still to read, the first `replayed` and then `given`.
    void replace(qint64 replayed, const QByteArray &given);
    /// Gives the HTTP server the next request held back, or what there is of it.
    void giveHeld();
    void writeRefusal();
    /// Sets the deadline that fits what the connection is doing.
    void wait();
    /// How long the body under way may yet go without more bytes before it is behind its pace.
    std::chrono::milliseconds paceLeft() const;
    /// Gives back the room of the bodies answered, once the HTTP server has let them go.
    void letGo();
    void drop();

    QTcpSocket &m_socket;
    Admission m_admission;
    Times m_times;
    /// Of a head still coming, from its first byte that is not part of a blank line.
    QByteArray m_head;
    qint64 m_bodyLeft = 0;
    /// Of the body under way: how much has come, since when.
    qint64 m_bodyCome = 0;
    QElapsedTimer m_bodyBegun;
    /// The status of the request that ended the connection, or 0.
    int m_refusal = 0;
    bool m_refusalWritten = false;

    /// Whether the HTTP server has a whole request that it has not yet handed on. Until it has, the gate
    /// holds back those after it, so that the server never has more than one to read.
    bool m_given = false;
    /// Requests held back, whole or begun, and where each whole one ends.
    QByteArray m_held;
    std::deque<qsizetype> m_heldEnds;
    /// How many bytes in front of the socket's the gate has given back, and seen already.
    qint64 m_replay = 0;
    /// Those let through that the HTTP server has not yet handed on, the earliest first.
    std::deque<std::pair<Turn, Bodies::Share>> m_passed;
    int m_turns = 0;
    int m_handedOn = 0;
    /// The turn whose answer goes out next.
    int m_due = 1;
    /// The shares of the turns handed on and not yet answered, with those answered until the HTTP server has
    /// let their bodies go.
    std::map<int, Bodies::Share> m_bodies;
    /// Answers that wait for those before them.
    std::map<int, std::function<void()>> m_waiting;
    QTimer m_deadline;
    /// For the head still coming, from its first byte.
    QDeadlineTimer m_headDue;
    /// For a request to begin, from the last answer; which nothing but a request puts off.
    QDeadlineTimer m_requestDue;
};

} // namespace school
