#pragma once

#include "Endpoints.h"
#include "Gate.h"

#include <QHttpServer>
#include <QSslConfiguration>
#include <QThreadPool>

namespace school {

/// Serves the endpoints over HTTPS on the loopback address, each request in a transaction of its own.
class Server
{
public:
    static constexpr std::chrono::milliseconds HandshakeTime{10'000};

    /// The database, the certificate and the outbox are all in `folder`. A connection whose TLS handshake
    /// takes longer than `handshakeTime` is dropped.
    Server(const QDir &folder, Endpoints endpoints, std::chrono::milliseconds handshakeTime = HandshakeTime);

    /// Port 0 takes any free one. Returns the port, or 0 if it cannot be had.
    quint16 listen(quint16 port);

private:
    Endpoint endpointFor(const QHttpServerRequest &request) const;
    int admit(const RequestHead &head);
    void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    Answer run(const std::function<Answer(Call &)> &step, Call &call);

    Database m_database;
    Outbox m_outbox;
    Endpoints m_endpoints;
    /// The student whom the gate let in last, with the token, which the request's own turn needs not look up
    /// again. Any other request's turn comes between the two only by way of the gate, which replaces it.
    std::optional<std::pair<QByteArray, Student>> m_admitted;
    QSslConfiguration m_tls;
    std::chrono::milliseconds m_handshakeTime;
    /// For the hashing of passwords.
    QThreadPool m_slowWork;
    QHttpServer m_http;
};

} // namespace school
