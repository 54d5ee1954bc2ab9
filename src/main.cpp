/*
 * Starts the program: it reads the options, builds the services and the stage, loads the window
 * and runs the event loop. Extra certificates are read on another thread meanwhile, and their
 * result is collected by the first request or just before the window is shown, whichever comes
 * first. A mistake in the options or the certificates ends the program with a message and a
 * status.
 */
#include "AllScreens.h"
#include "Options.h"
#include "app/AppStage.h"
#include "app/StageWindow.h"
#include "platform/Browser.h"
#include "platform/Camera.h"
#include "platform/HttpsClient.h"
#include "platform/Keychain.h"
#include "platform/PhotoLibrary.h"
#include "toolkit/Clock.h"
#include "toolkit/Fonts.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>

#include <future>
#include <iostream>

namespace {

/// Needs no display, so that a mistake in the options is reported wherever it is made.
std::variant<Options, EarlyExit> readCommandLine(int argc, char *argv[])
{
    // Destroyed on return, which it must be, since Qt allows only one application object at a time
    // and main creates the graphical one next.
    const QCoreApplication application(argc, argv);
    return readOptions(QCoreApplication::arguments());
}

/// The school service over HTTPS, trusting the certificates of the command line too. They are read on a
/// thread of their own, as reading them starts the TLS library, which the first frame can do without.
class TrustingClient : public HttpClient
{
public:
    // Reading starts as soon as the object is built. The task gets its own copy of the file list,
    // so it does not depend on the caller's.
    TrustingClient(ServerBase base, const QStringList &trustFiles)
        : m_base(std::move(base))
        , m_trusted(std::async(std::launch::async, readTrusted, trustFiles))
    {}

    /// Waits for the certificates, and returns why they could not be read, if they could not.
    std::optional<EarlyExit> failure()
    {
        // A future gives up its result only once, so the existence of the client marks that this
        // has been done. Later calls return the stored failure without waiting.
        if (!m_client) {
            const auto trusted = m_trusted.get();
            const auto *certificates = std::get_if<QList<QSslCertificate>>(&trusted);
            // A client is made even if reading failed, without the extra certificates, so that
            // send always has one to use.
            m_client.emplace(m_base, certificates ? *certificates : QList<QSslCertificate>());
            if (!certificates)
                m_failure = std::get<EarlyExit>(trusted);
        }
        return m_failure;
    }

    void send(const HttpRequest &request, Completion completion) override
    {
        // Called for its effect: it waits for the certificates and creates the client that the
        // next line needs.
        failure();
        m_client->send(request, std::move(completion));
    }

private:
    ServerBase m_base;
    // Comes from std::async, so its destructor waits for the reading to end. Leaving main early
    // therefore does not abandon the thread.
    std::future<std::variant<QList<QSslCertificate>, EarlyExit>> m_trusted;
    std::optional<HttpsClient> m_client;
    std::optional<EarlyExit> m_failure;
};

void fitToScreen(QWindow &window)
{
    // Leaves some of the screen free and never enlarges. With 1920 x 1000 available the room is
    // 1766 x 920, and a window of 600 x 1200 shrinks to 460 x 920.
    const QSize room = window.screen()->availableSize() * 0.92;
    if (window.height() > room.height() || window.width() > room.width())
        window.resize(window.size().scaled(room, Qt::KeepAspectRatio));
}

} // namespace

int main(int argc, char *argv[])
{
    const auto commandLine = readCommandLine(argc, argv);
    // A message with status 0 is ordinary output, and any other goes to the error stream. The
    // status becomes the program's own.
    const auto end = [](const EarlyExit &exit) {
        (exit.status == 0 ? std::cout : std::cerr) << exit.message.toStdString() << '\n';
        return exit.status;
    };
    if (const auto *exit = std::get_if<EarlyExit>(&commandLine))
        return end(*exit);
    const auto &options = std::get<Options>(commandLine);

    const QGuiApplication application(argc, argv);
    // Set before the keychain is built and the data folder is looked up, as both take the name
    // into account.
    QGuiApplication::setApplicationName("student-planner");
    startLoadingFonts();
    StageEngine engine;

    TrustingClient http(options.serverBase, options.trustFiles);
    Keychain keychain(QGuiApplication::applicationName());
    SystemBrowser browser;
    FolderPhotoLibrary photoLibrary(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    SystemCamera camera;
    DisplayClock clock;

    // Declared after the services and the clock it is given, so it is destroyed before them. The
    // window follows it for the same reason.
    AppStage stage(
        {.http = http,
         .devices = {.protectedStorage = keychain,
                     .browser = browser,
                     .photoLibrary = photoLibrary,
                     .camera = camera,
                     .random = *QRandomGenerator::global(),
                     .dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)}},
        clock);
    addAllScreens(stage);
    stage.goTo(Frame::SignIn);

    StageWindow window(stage, engine);
    // Without a loaded scene there is nothing to show, so the program ends here.
    if (window.status() != QQuickView::Ready)
        return EXIT_FAILURE;
    // Asked only after the window has loaded, so that the certificates were read alongside that
    // work. A failure still ends the program before anything is shown.
    if (const auto failure = http.failure())
        return end(*failure);
    fitToScreen(window);
    window.show();
    return QGuiApplication::exec();
}
