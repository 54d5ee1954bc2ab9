#pragma once

#include "HttpClient.h"
#include "ServerBase.h"

#include <QSslCertificate>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;

/// Reaches the service through Qt Network, keeping its cookies in memory. An error status, a redirect, a TLS
/// failure, an oversized answer and a long silence all count as failures.
class HttpsClient : public HttpClient
{
public:
    /// `alsoTrusted` adds to the system's certificates.
    HttpsClient(ServerBase base, QList<QSslCertificate> alsoTrusted,
                std::chrono::milliseconds longestSilence = std::chrono::seconds(30));
    ~HttpsClient() override;

    void send(const HttpRequest &request, Completion completion) override;

private:
    QNetworkRequest networkRequest(const HttpRequest &request) const;

    ServerBase m_base;
    QList<QSslCertificate> m_alsoTrusted;
    std::chrono::milliseconds m_longestSilence;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
