/*
 * Turns an HttpRequest into a Qt network call and its reply into an HttpResult. send() builds the
 * request through networkRequest(), posts bodies through OneShotBody, and lets the answer gather
 * unread in the reply until it finishes. resultOf() then reads it once and decides between success
 * and failure.
 */
#include "HttpsClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace {

constexpr qint64 LargestAnswer = 32 * 1024 * 1024;

/// A body that cannot be rewound. Given one that can, Qt silently posts it again when the connection drops,
/// even if the service has already acted on it.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        // Unbuffered stops QIODevice reading ahead, so m_sent counts exactly what Qt has taken.
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_sent; }
    // Succeeds only while no byte has been taken, when there is nothing to rewind.
    bool reset() override { return m_sent == 0; }

protected:
    qint64 readData(char *data, qint64 room) override
    {
        const qint64 count = std::min(room, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_sent, count, data);
        m_sent += count;
        // A sequential device reports its end with -1, as 0 means only that nothing is ready yet.
        // Ten bytes read with room for 8 give 8, then 2, then -1.
        return count == 0 && room > 0 ? -1 : count;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_sent = 0;
};

HttpResult resultOf(QNetworkReply &reply)
{
    // The status goes with a failure too, for a 403 or a 429 says what became of the request.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError)
        return {.failure = reply.errorString(), .status = status};
    // Redirects are not followed and are no error to Qt, so a 302 gets this far: 302 / 100 is 3, a
    // failure, while 204 / 100 is 2.
    if (status / 100 != 2)
        return {.failure = QString("Unexpected HTTP status %1").arg(status), .status = status};
    return {.body = reply.readAll(), .status = status};
}

} // namespace

HttpsClient::HttpsClient(ServerBase base, QList<QSslCertificate> alsoTrusted,
                         std::chrono::milliseconds longestSilence)
    : m_base(std::move(base))
    , m_alsoTrusted(std::move(alsoTrusted))
    , m_longestSilence(longestSilence)
{}

// Defined here because unique_ptr needs the complete QNetworkAccessManager to delete it.
HttpsClient::~HttpsClient() = default;

void HttpsClient::send(const HttpRequest &request, Completion completion)
{
    // Made on first use, so that the first frame does not wait for it.
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    QNetworkReply *reply = nullptr;
    if (request.method == HttpRequest::Method::Get) {
        reply = m_network->get(networkRequest(request));
    } else {
        auto *body = new OneShotBody(request.body);
        reply = m_network->post(networkRequest(request), body);
        // post() does not take ownership of the body, so the reply is made its parent and frees
        // it.
        body->setParent(reply);
    }

    QObject::connect(reply, &QIODevice::readyRead, reply, [reply] {
        // Nothing is read before the end, so this is the whole size so far. Aborting finishes the
        // reply with an error.
        if (reply->bytesAvailable() > LargestAnswer)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion = std::move(completion)] {
        reply->deleteLater();
        completion(resultOf(*reply));
    });
}

QNetworkRequest HttpsClient::networkRequest(const HttpRequest &request) const
{
    QNetworkRequest result(m_base.resolve(request.target));
    result.setTransferTimeout(int(m_longestSilence.count()));
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (request.method == HttpRequest::Method::Post) {
        // Without this Qt would copy the sequential body into a buffer that it can rewind, undoing
        // OneShotBody. Qt then needs the length from us, as the device cannot tell it.
        result.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        result.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
        result.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    }
    if (!m_alsoTrusted.isEmpty()) {
        // Starts from the request's own configuration, so the system's certificates stay in force.
        QSslConfiguration tls = result.sslConfiguration();
        tls.addCaCertificates(m_alsoTrusted);
        result.setSslConfiguration(tls);
    }
    return result;
}
