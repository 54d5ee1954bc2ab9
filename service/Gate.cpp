#include "Gate.h"

#include "Endpoints.h"

#include <QTcpSocket>

#include <algorithm>
#include <array>
#include <string_view>

namespace school {

namespace {

constexpr qsizetype LongestHead = 16 * 1024;
/// A body that a connection at rest may keep until its next request.
constexpr qint64 SmallBody = 64 * 1024;
/// The HTTP server loses every field of a head that has more.
constexpr qsizetype MostFields = 100;

constexpr int BadRequest = 400;
constexpr int Unavailable = 503;
constexpr int HeadTooLarge = 431;
constexpr int NotImplemented = 501;
constexpr int TooMany = 429;
/// Requests sent ahead on one connection, before the HTTP server has had those before them.
constexpr int MostAhead = 32;
/// How soon a client refused for want of room may try again.
constexpr int RetryAfterSeconds = 2;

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
    case Unavailable:
        return "Service Unavailable";
    default:
        return "Bad Request";
    }
}

/// Puts bytes back in front of those that the socket has still to give.
void unread(QTcpSocket &socket, const QByteArray &bytes)
{
    for (auto byte = bytes.crbegin(); byte != bytes.crend(); ++byte)
        socket.ungetChar(*byte);
}

/// 400 if a line of the head, between the two positions, ends in a bare line feed or has a bare carriage
/// return, which servers and proxies read differently; otherwise 0. A carriage return at the end may yet be
/// followed by its line feed.
int lineEndsIn(const QByteArray &head, qsizetype from, qsizetype to)
{
    for (qsizetype at = from; at < to; ++at) {
        if ((head[at] == '\n' && (at == 0 || head[at - 1] != '\r')) ||
            (head[at] == '\r' && at + 1 < head.size() && head[at + 1] != '\n'))
            return BadRequest;
    }
    return 0;
}

/// The bytes that a method or a field name may be made of.
constexpr std::array<bool, 256> TokenBytes = [] {
    std::array<bool, 256> token{};
    for (int byte = '0'; byte <= '9'; ++byte)
        token[byte] = true;
    for (int byte = 'a'; byte <= 'z'; ++byte)
        token[byte] = token[byte - 'a' + 'A'] = true;
    for (const char byte : std::string_view("!#$%&'*+-.^_`|~"))
        token[uchar(byte)] = true;
    return token;
}();

bool isTokenByte(char byte)
{
    return TokenBytes[uchar(byte)];
}

bool isToken(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenByte);
}

/// A tab is the one control character that a field's value may hold.
bool isControl(char byte)
{
    return (uchar(byte) < 0x20 && byte != '\t') || uchar(byte) == 0x7f;
}

/// Printable ASCII, which is all that a request's target may hold.
bool isVisible(char byte)
{
    return uchar(byte) > 0x20 && uchar(byte) < 0x7f;
}

bool isNumber(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= 15 &&
           std::all_of(text.begin(), text.end(), [](char digit) { return digit >= '0' && digit <= '9'; });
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

Gate::Gate(QTcpSocket &socket, Admission admission, Times times)
    : QObject(&socket)
    , m_socket(socket)
    , m_admission(std::move(admission))
    , m_times(times)
    , m_requestDue(times.idle)
{
    setObjectName("gate");
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // An answer still on its way keeps the connection.
        if (m_refusal == 0 && m_socket.bytesToWrite() > 0 && m_head.isEmpty() && m_bodyLeft == 0)
            return m_deadline.start(m_times.head);
        drop();
    });
    connect(&m_socket, &QIODevice::readyRead, this, &Gate::look);
    wait();
}

Gate &Gate::of(QTcpSocket &socket)
{
    return *socket.findChild<Gate *>("gate", Qt::FindDirectChildrenOnly);
}

void Gate::look()
{
    // The HTTP server reads in a transaction of the socket, which keeps every byte of a request until it is
    // whole. What it has read it has parsed, and needs no more: so a body takes its room once, not twice.
    if (m_socket.isTransactionStarted()) {
        m_socket.commitTransaction();
        m_socket.startTransaction();
    }
    const qint64 available = m_socket.bytesAvailable();
    // Those that the gate gave back, in front, it has seen already.
    const qint64 replayed = std::min(m_replay, available);
    m_replay = 0;
    const QByteArray fresh = m_socket.peek(available).sliced(replayed);
    // What the HTTP server is to read of them.
    QByteArray given;
    const auto deliver = [&](QByteArrayView bytes, bool ends) {
        if (!m_given && m_held.isEmpty()) {
            given += bytes;
            m_given = ends;
        } else {
            m_held += bytes;
            if (ends)
                m_heldEnds.push_back(m_held.size());
        }
    };
    const bool headWasComing = !m_head.isEmpty();
    bool headsEnded = false;
    for (qsizetype seen = 0; seen < fresh.size() && m_refusal == 0;) {
        if (m_bodyLeft > 0) {
            const qsizetype taken = qsizetype(std::min<qint64>(m_bodyLeft, fresh.size() - seen));
            m_bodyLeft -= taken;
            m_bodyCome += taken;
            deliver(QByteArrayView(fresh).sliced(seen, taken), m_bodyLeft == 0);
            seen += taken;
            continue;
        }
        const qsizetype taken = std::min(LongestHead + 4 - m_head.size(), fresh.size() - seen);
        const qsizetype searchFrom = std::max<qsizetype>(0, m_head.size() - 3);
        const qsizetype checkFrom = std::max<qsizetype>(0, m_head.size() - 1);
        m_head += QByteArrayView(fresh).sliced(seen, taken);
        // Blank lines before a request are allowed, and count for nothing.
        qsizetype blank = 0;
        while (m_head.size() >= blank + 2 && m_head[blank] == '\r' && m_head[blank + 1] == '\n')
            blank += 2;
        m_head.remove(0, blank);
        const qsizetype end = m_head.indexOf("\r\n\r\n", std::max<qsizetype>(0, searchFrom - blank));
        m_refusal =
            lineEndsIn(m_head, std::max<qsizetype>(0, checkFrom - blank), end < 0 ? m_head.size() : end + 4);
        if (m_refusal != 0)
            break;
        if (end < 0) {
            if (m_head.size() > LongestHead)
                m_refusal = HeadTooLarge;
            seen += taken;
            continue;
        }
        seen += taken - (m_head.size() - end - 4);
        m_refusal = judge(m_head.left(end + 2));
        if (m_refusal == 0) {
            deliver(QByteArrayView(m_head).first(end + 4), m_bodyLeft == 0);
            headsEnded = true;
        }
        m_head.clear();
    }
    if (m_refusal != 0)
        m_head.clear();
    if (!m_head.isEmpty() && (!headWasComing || headsEnded))
        m_headDue.setRemainingTime(m_times.head);
    // Left alone, the socket gives the HTTP server what has come, as it came.
    if (given != fresh)
        replace(replayed, given);
    if (m_refusal != 0 && m_due > m_turns)
        writeRefusal();
    wait();
}

void Gate::replace(qint64 replayed, const QByteArray &given)
{
    // Only bytes taken outside the server's transaction leave the socket.
    const bool transaction = m_socket.isTransactionStarted();
    if (transaction)
        m_socket.commitTransaction();
    const QByteArray kept = m_socket.read(m_socket.bytesAvailable()).left(replayed);
    unread(m_socket, given);
    unread(m_socket, kept);
    if (transaction)
        m_socket.startTransaction();
}

void Gate::giveHeld()
{
    const bool whole = !m_heldEnds.empty();
    const qsizetype size = whole ? m_heldEnds.front() : m_held.size();
    if (whole) {
        m_heldEnds.pop_front();
        for (qsizetype &end : m_heldEnds)
            end -= size;
    }
    m_given = whole;
    const QByteArray bytes = m_held.left(size);
    m_held.remove(0, size);
    const bool transaction = m_socket.isTransactionStarted();
    if (transaction)
        m_socket.commitTransaction();
    unread(m_socket, bytes);
    if (transaction)
        m_socket.startTransaction();
    m_replay += bytes.size();
    // The HTTP server reads them when the socket next says that more has come.
    QTimer::singleShot(0, &m_socket, [this] { Q_EMIT m_socket.readyRead(); });
}

int Gate::judge(const QByteArray &head)
{
    // Every line ends in a carriage return and a line feed, as lineEndsIn() has made sure.
    QList<QByteArray> lines = head.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    if (lines.size() - 1 > MostFields)
        return HeadTooLarge;
    const QList<QByteArray> start = lines.first().split(' ');
    if (start.size() != 3 || !isToken(start[0]) || start[1].isEmpty() ||
        !std::all_of(start[1].begin(), start[1].end(), isVisible) ||
        (start[2] != "HTTP/1.1" && start[2] != "HTTP/1.0"))
        return BadRequest;

    RequestHead request{start[0], start[1].split('?').first()};
    bool sized = false;
    bool cookie = false;
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QByteArray &line = lines[at];
        const qsizetype colon = line.indexOf(':');
        // The HTTP server loses every field of a head with a name that is no token, such as one with a space
        // before its colon, or a line folded onto the one before; and it keeps control characters that others
        // cut a value at.
        if (colon < 0 || !isToken(QByteArrayView(line).first(colon)) ||
            std::any_of(line.begin() + colon + 1, line.end(), isControl))
            return BadRequest;
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        // One length, and one field for the cookies, so that the HTTP server cannot take another than the
        // gate.
        if (name == "content-length") {
            if (sized || !isNumber(value))
                return BadRequest;
            request.bodySize = value.toLongLong();
            sized = true;
        } else if (name == "transfer-encoding") {
            return NotImplemented;
        } else if (name == "upgrade") {
            return BadRequest;
        } else if (name == "cookie") {
            if (cookie)
                return BadRequest;
            request.token = signInTokenIn(value);
            cookie = true;
        }
    }
    // Only a POST has a body here.
    if (request.bodySize > 0 && request.method != "POST")
        return BadRequest;
    // The body of the request before has been read whole, and the HTTP server lets it go with this head.
    m_bodies.erase(m_bodies.begin(), m_bodies.lower_bound(m_due));
    if (m_turns - m_handedOn >= MostAhead)
        return TooMany;
    Admitted admitted = m_admission(request, m_socket);
    if (admitted.refusal != 0)
        return admitted.refusal;
    m_bodyLeft = request.bodySize;
    m_bodyCome = 0;
    m_bodyBegun.start();
    m_passed.push_back({Turn{++m_turns, 0, std::move(admitted.student), std::move(admitted.token)},
                        std::move(admitted.body)});
    return 0;
}

Gate::Turn Gate::next()
{
    if (m_passed.empty())
        return {0, BadRequest};
    auto [turn, body] = std::move(m_passed.front());
    m_passed.pop_front();
    m_bodies.emplace(turn.number, std::move(body));
    ++m_handedOn;
    m_given = false;
    if (!m_held.isEmpty())
        giveHeld();
    wait();
    return turn;
}

void Gate::answer(int turn, std::function<void()> write)
{
    if (turn != m_due) {
        m_waiting.emplace(turn, std::move(write));
        return;
    }
    for (;;) {
        if (write)
            write();
        // Its body stays with the HTTP server until the next request comes, if it is the last one.
        if (m_due < m_turns)
            m_bodies.erase(m_due);
        ++m_due;
        const auto waiting = m_waiting.find(m_due);
        if (waiting == m_waiting.end())
            break;
        write = std::move(waiting->second);
        m_waiting.erase(waiting);
    }
    if (m_due > m_turns) {
        m_requestDue.setRemainingTime(m_times.idle);
        // The HTTP server keeps the last body it has read until the socket next says that more has come: it
        // is told so now, so that a connection at rest holds no room to speak of. A small body is let go with
        // the next request, which spares a turn of the event loop for each of the many small requests.
        const auto last = m_bodies.find(m_turns);
        if (last != m_bodies.end() && last->second.size() > SmallBody)
            QTimer::singleShot(0, &m_socket, [this] { letGo(); });
    }
    if (m_refusal != 0 && m_due > m_turns)
        writeRefusal();
    wait();
}

void Gate::writeRefusal()
{
    if (m_refusalWritten)
        return;
    m_refusalWritten = true;
    const QByteArray body = "success=false";
    const QByteArray retry =
        m_refusal == Unavailable ? "Retry-After: " + QByteArray::number(RetryAfterSeconds) + "\r\n" : "";
    m_socket.write("HTTP/1.1 " + QByteArray::number(m_refusal) + ' ' + reasonOf(m_refusal) +
                   "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\n" + retry + "Connection: close\r\n\r\n" + body);
    m_socket.disconnectFromHost();
}

void Gate::wait()
{
    if (!m_head.isEmpty() && m_refusal == 0) {
        m_deadline.start(std::chrono::milliseconds(m_headDue.remainingTime()));
    } else if (m_bodyLeft > 0 && m_refusal == 0) {
        // A body gets more with every piece, as long as it keeps up its pace.
        m_deadline.start(std::min(m_times.head, paceLeft()));
    } else if (m_refusal != 0 || m_handedOn < m_turns) {
        // The answers before a refusal, and the refusal, have one head time to go out, which nothing that the
        // client sends puts off; so do requests that the HTTP server has still to read whole.
        if (!m_deadline.isActive())
            m_deadline.start(m_times.head);
    } else if (m_due <= m_turns) {
        // Requests under way keep the connection, however long they take.
        m_deadline.stop();
    } else {
        // Idle, from the last answer or the handshake.
        m_deadline.start(std::chrono::milliseconds(m_requestDue.remainingTime()));
    }
}

std::chrono::milliseconds Gate::paceLeft() const
{
    const qint64 earned = m_times.grace.count() + m_bodyCome * 1000 / m_times.pace;
    return std::chrono::milliseconds(std::max<qint64>(0, earned - m_bodyBegun.elapsed()));
}

void Gate::letGo()
{
    // Unless a request has come since, whose head the server has read instead.
    if (m_due > m_turns)
        Q_EMIT m_socket.readyRead();
    m_bodies.erase(m_bodies.begin(), m_bodies.lower_bound(m_due));
}

void Gate::drop()
{
    m_socket.abort();
    // The room of the requests that the HTTP server has not begun on, or has answered, comes back now
    // rather than when the socket goes.
    m_passed.clear();
    m_bodies.erase(m_bodies.begin(), m_bodies.lower_bound(m_due));
}

} // namespace school
