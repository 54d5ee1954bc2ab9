// Measures how many requests a second the local service answers to one signed-in student over 1, 10 and 200
// connections at once, each sending its next request as soon as the answer to the one before has come.
//
//   service-bench [SECONDS]     each measurement lasts SECONDS (2 by default), after a warm-up of its own

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

/// Threads that drive the connections, so that the client is not what limits the count.
constexpr int ClientThreads = 4;

struct Target
{
    quint16 port = 0;
    QList<QSslCertificate> certificates;
    QByteArray request;
};

/// One keep-alive connection that sends the same request again as soon as each answer is whole.
class Connection
{
public:
    Connection(const Target &target, std::atomic<qint64> &answered)
        : m_request(target.request)
        , m_answered(answered)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(target.certificates);
        m_socket.setSslConfiguration(tls);
        QObject::connect(&m_socket, &QSslSocket::encrypted, [this] { m_socket.write(m_request); });
        QObject::connect(&m_socket, &QSslSocket::readyRead, [this] { read(); });
        m_socket.connectToHostEncrypted("127.0.0.1", target.port);
    }

private:
    void read()
    {
        m_received += m_socket.readAll();
        for (;;) {
            const qsizetype headEnd = m_received.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = m_received.left(headEnd).toLower();
            const qsizetype length = head.indexOf("content-length:");
            const qsizetype size =
                length < 0
                    ? 0
                    : head.mid(length + 15, head.indexOf('\r', length) - length - 15).trimmed().toLongLong();
            if (m_received.size() < headEnd + 4 + size)
                return;
            m_received.remove(0, headEnd + 4 + size);
            ++m_answered;
            m_socket.write(m_request);
        }
    }

    QSslSocket m_socket;
    QByteArray m_request;
    QByteArray m_received;
    std::atomic<qint64> &m_answered;
};

/// Answers a second over `connections` connections, counted for `seconds` after a warm-up of a second.
double measure(const Target &target, int connections, double seconds)
{
    std::atomic<qint64> answered = 0;
    std::atomic<bool> stop = false;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int thread = 0; thread < std::min(ClientThreads, connections); ++thread) {
        const int share = connections / ClientThreads + (thread < connections % ClientThreads ? 1 : 0);
        threads.emplace_back(QThread::create([&target, &answered, &stop, share] {
            std::vector<std::unique_ptr<Connection>> open;
            for (int made = 0; made < share; ++made)
                open.push_back(std::make_unique<Connection>(target, answered));
            while (!stop)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }));
        threads.back()->start();
    }
    QThread::msleep(1000);
    const qint64 before = answered;
    QThread::msleep(qint64(seconds * 1000));
    const qint64 after = answered;
    stop = true;
    for (const auto &thread : threads)
        thread->wait();
    return double(after - before) / seconds;
}

QByteArray post(const QByteArray &path, const QByteArray &form, const QByteArray &cookie)
{
    return "POST " + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(form.size()) + "\r\n" + (cookie.isEmpty() ? "" : "Cookie: " + cookie + "\r\n") +
           "\r\n" + form;
}

/// The cookie of a sign-in of the sample student.
QByteArray signIn(const Target &target)
{
    QSslSocket socket;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(target.certificates);
    socket.setSslConfiguration(tls);
    socket.connectToHostEncrypted("127.0.0.1", target.port);
    socket.waitForEncrypted(10'000);
    socket.write(post("/loginspeedy.php", "logincentreid=12345&loginuserid=DEMO&loginpassword=2468", {}));
    QByteArray answer;
    const QDeadlineTimer deadline(10'000);
    while (!answer.contains("\r\n\r\n") && !deadline.hasExpired() && socket.waitForReadyRead(1000))
        answer += socket.readAll();
    const qsizetype cookie = answer.indexOf("Set-Cookie: ");
    return cookie < 0 ? QByteArray() : answer.mid(cookie + 12, answer.indexOf(';', cookie) - cookie - 12);
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 2;

    const QTemporaryDir data;
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(QCoreApplication::applicationDirPath() + "/planner-service", {"--data", data.path()});
    if (!service.waitForReadyRead(60'000)) {
        std::fprintf(stderr, "planner-service did not start\n");
        return EXIT_FAILURE;
    }
    Target target;
    target.port = quint16(QUrl(QString::fromUtf8(service.readLine().trimmed())).port());
    target.certificates = QSslCertificate::fromPath(data.filePath("certificate.pem"));
    const QByteArray cookie = signIn(target);
    if (cookie.isEmpty()) {
        std::fprintf(stderr, "the sample student could not sign in\n");
        return EXIT_FAILURE;
    }
    // The subject list's first page: a read of a few rows, as most of the app's requests are.
    target.request = post("/subjectnamespeedy.php",
                          "userid=1&yeargroup=10&subjectnumber1=0&subjectnumber2=1&subjectnumber3=2&"
                          "subjectnumber4=3&subjectnumber5=4",
                          cookie);

    std::printf("| connections at once | requests a second |\n|---|---|\n");
    for (const int connections : {1, 10, 200})
        std::printf("| %d | %.0f |\n", connections, measure(target, connections, seconds));
    service.kill();
    service.waitForFinished();
    return EXIT_SUCCESS;
}
