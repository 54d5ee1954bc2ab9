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
    /// What a client may take of the service.
    struct Limits
    {
        /// A connection whose TLS handshake takes longer is dropped.
        std::chrono::milliseconds handshakeTime{10'000};
        /// Longer than the app keeps a connection open unused.
        Gate::Times times{std::chrono::seconds(30), std::chrono::minutes(5)};
        /// Far more than the students of one school use at once from behind its one address.
        int connectionsPerAddress = 256;
        /// Room for 24 of the largest pictures at once, 4 of them one student's.
        Bodies::Limits bodies{24 * LargestBody, 4 * LargestBody};
    };

    /// The database, the certificate and the outbox are all in `folder`.
    Server(const QDir &folder, Endpoints endpoints, const Limits &limits);

    /// Port 0 takes any free one. Returns the port, or 0 if it cannot be had.
    quint16 listen(quint16 port);

private:
    Endpoint endpointFor(const QHttpServerRequest &request) const;
    Admitted admit(const RequestHead &head, const QTcpSocket &socket);
    void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    Answer run(const std::function<Answer(Call &)> &step, Call &call);

    Database m_database;
    Outbox m_outbox;
    Endpoints m_endpoints;
    QSslConfiguration m_tls;
    Limits m_limits;
    Bodies m_bodies;
    /// For the hashing of passwords.
    QThreadPool m_slowWork;
    /// For work that holds much memory while it runs, a few at a time.
    QThreadPool m_largeWork;
    QHttpServer m_http;
};

} // namespace school
