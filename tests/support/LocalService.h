#pragma once

#include "Messages.h"
#include "app/ReplyList.h"
#include "platform/HttpsClient.h"

#include <QProcess>
#include <QTemporaryDir>

#include <functional>

/// The real planner-service, running on a fresh copy of the sample school.
class LocalService
{
public:
    /// The password of every sample student.
    static inline const QString SamplePassword = "2468";

    /// With `options` added to the service's command line.
    explicit LocalService(QStringList options = {});
    ~LocalService();

    /// Kills the service, runs the steps while it is down, then starts it again on the same data and port.
    void restart(const std::function<void()> &whileDown = {});

    QString folder() const { return m_folder.path(); }
    ServerBase base() const;
    quint16 port() const { return quint16(m_address.port()); }
    QList<QSslCertificate> certificates() const;
    /// The password in the latest mail.
    QString mailedPassword() const;

private:
    void start();
    void kill();

    QStringList m_options;
    QTemporaryDir m_folder;
    QProcess m_process;
    QUrl m_address;
};

/// One student's connection to the local service, for tests of the service itself. Calls wait for their
/// answer.
class ServiceClient
{
public:
    /// Nobody is signed in.
    explicit ServiceClient(const LocalService &service);
    /// A sample student is signed in.
    ServiceClient(const LocalService &service, const QString &name, const QString &centre = "12345");

    /// Returns the status, and keeps the student's number if it is accepted.
    QString signIn(const QString &centre, const QString &name, const QString &password);
    /// Adds the signed-in student's `userid` unless the fields have one.
    ReplyList post(const QByteArray &path, Fields fields);
    HttpResult send(const HttpRequest &request);
    /// Sends without waiting for the answer, which goes to the completion.
    void sendLater(const HttpRequest &request, HttpClient::Completion completion);
    /// The same for a form, with `userid` added as by post().
    void postLater(const QByteArray &path, Fields fields, HttpClient::Completion completion);

    QString userid;

private:
    HttpsClient m_http;
};
