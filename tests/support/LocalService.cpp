/*
 * Runs planner-service as a child process on a temporary folder and talks to it as a student's
 * client would. The first line that the service prints is its address, from which the base and the
 * port for clients are taken. A client puts the signed-in student's number into the forms it
 * posts. Its blocking calls rest on the sendLater() path: they run the event loop until the
 * completion has come.
 */
#include "LocalService.h"

#include "Waiting.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/prctl.h>

#include <csignal>

LocalService::LocalService(QStringList options)
    : m_options(std::move(options))
{
    // Errors go straight to the test's own output, while standard output stays readable here, as
    // start() takes the address from it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that aborts, as a sanitizer makes it, takes the service with it: one left behind would hold the
    // test's output open, and keep ctest waiting for it.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start();
}

LocalService::~LocalService()
{
    kill();
}

void LocalService::restart(const std::function<void()> &whileDown)
{
    kill();
    if (whileDown)
        whileDown();
    start();
}

void LocalService::start()
{
    // Shorter than a "not yet" is held back, so a race starts the second time that it is asked for.
    const QString raceWait = "200";
    // On the first start m_address is empty and port(0) gives 0. After a restart it still holds
    // the address read before, so the same port is asked for again.
    m_process.start(QCoreApplication::applicationDirPath() + "/planner-service",
                    QStringList{"--data", folder(), "--port", QString::number(m_address.port(0)),
                                "--race-wait", raceWait} +
                        m_options);
    if (!m_process.waitForReadyRead(60'000))
        throw std::runtime_error("planner-service did not start");
    m_address = QUrl(m_process.readLine().trimmed());
}

void LocalService::kill()
{
    // Waiting for the end keeps a new start from meeting the old process on the same port and
    // data, and lets the folder be removed after its user has gone.
    m_process.kill();
    m_process.waitForFinished();
}

ServerBase LocalService::base() const
{
    return ServerBase::parse(m_address.toString()).value();
}

QList<QSslCertificate> LocalService::certificates() const
{
    return QSslCertificate::fromPath(m_folder.filePath("certificate.pem"));
}

QString LocalService::mailedPassword() const
{
    const QFileInfoList mails = QDir(m_folder.filePath("outbox")).entryInfoList(QDir::Files, QDir::Name);
    if (mails.isEmpty())
        return {};
    // The names' order decides which mail is the latest. The password is all that follows the
    // first "Password: ", without the line end.
    QFile mail(mails.last().filePath());
    mail.open(QIODevice::ReadOnly);
    return QString::fromUtf8(mail.readAll()).section("Password: ", 1).trimmed();
}

ServiceClient::ServiceClient(const LocalService &service)
    : m_http(service.base(), service.certificates())
{}

ServiceClient::ServiceClient(const LocalService &service, const QString &name, const QString &centre)
    : ServiceClient(service)
{
    signIn(centre, name, LocalService::SamplePassword);
    EXPECT_FALSE(userid.isEmpty()) << name << " could not sign in";
}

QString ServiceClient::signIn(const QString &centre, const QString &name, const QString &password)
{
    QString status = post("/loginspeedy.php",
                          {{"logincentreid", centre}, {"loginuserid", name}, {"loginpassword", password}})
                         .status();
    // A comma marks acceptance: "7,10" would set userid to "7". A status without one leaves an
    // earlier userid in place.
    if (status.contains(u','))
        userid = status.section(u',', 0, 0);
    return status;
}

namespace {

HttpRequest formRequest(const QByteArray &path, const Fields &fields)
{
    return {HttpRequest::Method::Post, path, "application/x-www-form-urlencoded", formOf(fields)};
}

} // namespace

ReplyList ServiceClient::post(const QByteArray &path, Fields fields)
{
    fields.try_emplace("userid", userid);
    return ReplyList(send(formRequest(path, fields)).body);
}

HttpResult ServiceClient::send(const HttpRequest &request)
{
    // The result is shared with the completion, so an answer that comes after waitUntil() has
    // given up still has somewhere to go.
    const auto result = std::make_shared<std::optional<HttpResult>>();
    sendLater(request, [result](const HttpResult &arrived) { *result = arrived; });
    waitUntil([&] { return result->has_value(); });
    return result->value_or(networkFailure());
}

void ServiceClient::sendLater(const HttpRequest &request, HttpClient::Completion completion)
{
    m_http.send(request, std::move(completion));
}

void ServiceClient::postLater(const QByteArray &path, Fields fields, HttpClient::Completion completion)
{
    fields.try_emplace("userid", userid);
    sendLater(formRequest(path, fields), std::move(completion));
}
