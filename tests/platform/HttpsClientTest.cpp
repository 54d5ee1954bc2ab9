/*
 * Checks an HTTPS client against a local TLS server whose reply each test can choose. The
 * constructor loads a certificate and its key, listens on a free port, and counts whole requests
 * in arrivals before it calls respond. Tests build a client from base() and a list of
 * certificates, post through send, and compare the result with that count, which reveals repeated
 * requests that a result alone would hide.
 */
#include "support/LocalService.h"
#include "support/Waiting.h"

#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace {

using namespace std::chrono_literals;

const HttpRequest Post{HttpRequest::Method::Post, "/x.php", "application/x-www-form-urlencoded", "a=end"};
const QByteArray Ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

/// A TLS server that does whatever the test says once a whole request has arrived.
struct HttpsClientTest : testing::Test
{
    HttpsClientTest()
    {
        QFile key(certificateSource.folder() + "/key.pem");
        key.open(QIODevice::ReadOnly);
        QSslConfiguration tls;
        tls.setLocalCertificateChain(certificateSource.certificates());
        tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
        // The client presents no certificate of its own, so the server asks for none.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(tls);
        server.listen(QHostAddress::LocalHost);

        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, &server, [this] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                // The body comes last in a request, so bytes that do not end with it are still
                // waiting for the rest.
                if (!socket->readAll().endsWith(Post.body))
                    return;
                ++arrivals;
                respond(*socket);
            });
        });
    }

    ServerBase base() const
    {
        return *ServerBase::parse(QString("https://127.0.0.1:%1").arg(server.serverPort()));
    }

    static HttpResult send(HttpClient &client)
    {
        std::optional<HttpResult> result;
        // The callback writes to a local variable, so this function waits for the result before it
        // returns; value() throws if there is none.
        client.send(Post, [&](const HttpResult &arrived) { result = arrived; });
        waitUntil([&] { return result.has_value(); });
        return result.value();
    }

    LocalService certificateSource;
    QSslServer server;
    int arrivals = 0;
    std::function<void(QTcpSocket &)> respond = [](QTcpSocket &socket) { socket.write(Ok); };
};

TEST_F(HttpsClientTest, APostIsNotRepeatedWhenTheConnectionDropsAfterItArrived)
{
    HttpsClient client(base(), certificateSource.certificates());
    EXPECT_EQ(send(client).body, "ok");

    // The request is counted before the socket closes, so a quiet retry would show as a fourth
    // arrival.
    respond = [](QTcpSocket &socket) { socket.disconnectFromHost(); };
    EXPECT_TRUE(send(client).failure) << "on a kept connection";
    EXPECT_TRUE(send(client).failure) << "on a new connection";
    EXPECT_EQ(arrivals, 3);
}

TEST_F(HttpsClientTest, ErrorStatusesAndRedirectsAreFailuresThatKeepTheirStatus)
{
    HttpsClient client(base(), certificateSource.certificates());
    // Leads back to this same server under another host name, so a followed redirect would raise
    // arrivals above the seven requests sent.
    const QByteArray elsewhere = QString("https://localhost:%1/x.php").arg(server.serverPort()).toUtf8();
    const QList<QByteArray> statuses{
        "500 Oops",         "404 Lost",      "307 Elsewhere",        "302 Elsewhere",
        "401 Unauthorized", "403 Forbidden", "429 Too Many Requests"};
    for (const QByteArray &status : statuses) {
        respond = [&](QTcpSocket &socket) {
            socket.write("HTTP/1.1 " + status + "\r\nLocation: " + elsewhere +
                         "\r\nContent-Length: 0\r\n\r\n");
        };
        const HttpResult result = send(client);
        EXPECT_TRUE(result.failure) << status.constData();
        EXPECT_EQ(result.status, status.left(3).toInt()) << status.constData();
    }
    EXPECT_EQ(arrivals, statuses.size());
}

TEST_F(HttpsClientTest, SilenceIsAFailure)
{
    respond = [](QTcpSocket &) {};
    // The short limit makes the client give up soon, as this server takes the request and answers
    // nothing.
    HttpsClient client(base(), certificateSource.certificates(), 300ms);
    EXPECT_TRUE(send(client).failure);
}

TEST_F(HttpsClientTest, NothingIsSentToAnUntrustedServer)
{
    // The empty list gives the client nothing to accept the certificate by, so it must stop before
    // the request goes out.
    HttpsClient client(base(), {});
    EXPECT_TRUE(send(client).failure);
    EXPECT_EQ(arrivals, 0);
}

} // namespace
