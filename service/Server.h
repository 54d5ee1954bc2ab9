#pragma once

#include "Endpoints.h"

#include <QHttpServer>

namespace school {

/// Serves the endpoints over HTTPS on the loopback address, each request in a transaction of its own.
class Server
{
public:
    /// The database, the certificate and the outbox are all in `folder`.
    Server(const QDir &folder, Endpoints endpoints);

    /// Port 0 takes any free one. Returns the port, or 0 if it cannot be had.
    quint16 listen(quint16 port);

private:
    Endpoint endpointFor(const QHttpServerRequest &request) const;
    Answer answer(const QHttpServerRequest &request);

    Database m_database;
    Outbox m_outbox;
    Endpoints m_endpoints;
    QHttpServer m_http;
};

} // namespace school
