#include "Gate.h"

#include "Endpoints.h"

#include <QTcpSocket>

#include <algorithm>
#include <cctype>

namespace school {

namespace {

constexpr qsizetype LongestHead = 16 * 1024;
/// Time for a whole head, and for a body to go on after a pause.
constexpr std::chrono::seconds Patience{30};
/// For a connection on which no request is under way. Longer than the app keeps one open unused.
constexpr std::chrono::minutes Idle{5};

constexpr int BadRequest = 400;
constexpr int HeadTooLarge = 431;
constexpr int NotImplemented = 501;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Content Too Large";
    case 429:
        return "Too Many Requests";
    case HeadTooLarge:
        return "Request Header Fields Too Large";
    case NotImplemented:
        return "Not Implemented";
    default:
        return "Bad Request";
    }
}

} // namespace

QByteArray signInTokenIn(const QByteArray &cookies)
{
    const QByteArray prefix = SignInCookie + '=';
    for (const QByteArray &cookie : cookies.split(';')) {
        if (cookie.trimmed().startsWith(prefix))
            return cookie.trimmed().mid(prefix.size());
    }
    return {};
}

Gate::Gate(QTcpSocket &socket, Admission admission)
    : QObject(&socket)
    , m_socket(socket)
    , m_admission(std::move(admission))
{
    m_patience.setSingleShot(true);
    connect(&m_patience, &QTimer::timeout, this, [this] {
        // An answer still on its way keeps the connection.
        if (!m_refused && m_socket.bytesToWrite() > 0 && m_head.isEmpty() && m_bodyLeft == 0)
            return wait();
        m_socket.abort();
    });
    connect(&m_socket, &QIODevice::readyRead, this, &Gate::look);
    wait();
}

void Gate::look()
{
    const qint64 fresh = m_socket.bytesAvailable();
    if (m_refused) {
        m_socket.skip(fresh);
        return;
    }
    const bool headWasComing = !m_head.isEmpty();
    for (qint64 seen = 0; seen < fresh;) {
        if (m_bodyLeft > 0) {
            const qint64 taken = std::min(m_bodyLeft, fresh - seen);
            m_bodyLeft -= taken;
            seen += taken;
            continue;
        }
        const qint64 taken = std::min(LongestHead + 4 - m_head.size(), fresh - seen);
        const qsizetype searchFrom = std::max<qsizetype>(0, m_head.size() - 3);
        m_head += m_socket.peek(seen + taken).sliced(seen);
        // Blank lines before a request are allowed.
        while (m_head.startsWith("\r\n"))
            m_head.remove(0, 2);
        const qsizetype end = m_head.indexOf("\r\n\r\n", searchFrom);
        if (end < 0) {
            if (m_head.size() > LongestHead)
                return refuse(HeadTooLarge);
            seen += taken;
            continue;
        }
        seen += taken - (m_head.size() - end - 4);
        const int refusal = judge(m_head.left(end + 2));
        m_head.clear();
        if (refusal != 0)
            return refuse(refusal);
    }
    // A head keeps the time it was given; a body or an idle connection gets more with every piece.
    if (m_head.isEmpty() || !headWasComing)
        wait();
}

int Gate::judge(const QByteArray &head)
{
    QList<QByteArray> lines = head.split('\n');
    lines.removeLast();
    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    if (start.size() != 3 || !start[2].startsWith("HTTP/1."))
        return BadRequest;

    RequestHead request{start[0], start[1].split('?').first()};
    bool sized = false;
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QByteArray &line = lines[at];
        const qsizetype colon = line.indexOf(':');
        // Folded and nameless lines are long gone from HTTP, and servers read them differently.
        if (!line.endsWith('\r') || colon <= 0 || line.startsWith(' ') || line.startsWith('\t'))
            return BadRequest;
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        if (name == "content-length") {
            const bool isNumber =
                !value.isEmpty() && value.size() <= 15 &&
                std::all_of(value.begin(), value.end(), [](char digit) { return std::isdigit(digit); });
            const qint64 size = value.toLongLong();
            if (!isNumber || (sized && size != request.bodySize))
                return BadRequest;
            request.bodySize = size;
            sized = true;
        } else if (name == "transfer-encoding") {
            return NotImplemented;
        } else if (name == "upgrade") {
            return BadRequest;
        } else if (name == "cookie" && request.token.isEmpty()) {
            request.token = signInTokenIn(value);
        }
    }
    if (const int refusal = m_admission(request))
        return refusal;
    m_bodyLeft = request.bodySize;
    return 0;
}

void Gate::refuse(int status)
{
    m_refused = true;
    m_head.clear();
    // Nothing of what has come reaches the HTTP server.
    m_socket.skip(m_socket.bytesAvailable());
    const QByteArray body = "success=false";
    m_socket.write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) +
                   "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    m_socket.disconnectFromHost();
    m_patience.start(Patience);
}

void Gate::wait()
{
    m_patience.start(m_head.isEmpty() && m_bodyLeft == 0 ? std::chrono::milliseconds(Idle) : Patience);
}

} // namespace school
