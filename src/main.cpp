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

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>

#include <iostream>

namespace {

/// Needs no display, so that a mistake in the options is reported wherever it is made.
std::variant<Options, EarlyExit> readCommandLine(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    return readOptions(QCoreApplication::arguments());
}

void fitToScreen(QWindow &window)
{
    const QSize room = window.screen()->availableSize() * 0.92;
    if (window.height() > room.height() || window.width() > room.width())
        window.resize(window.size().scaled(room, Qt::KeepAspectRatio));
}

} // namespace

int main(int argc, char *argv[])
{
    const auto commandLine = readCommandLine(argc, argv);
    if (const auto *exit = std::get_if<EarlyExit>(&commandLine)) {
        (exit->status == 0 ? std::cout : std::cerr) << exit->message.toStdString() << '\n';
        return exit->status;
    }
    const auto &options = std::get<Options>(commandLine);

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("student-planner");

    HttpsClient http(options.serverBase, options.trusted);
    Keychain keychain(QGuiApplication::applicationName());
    SystemBrowser browser;
    FolderPhotoLibrary photoLibrary(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    SystemCamera camera;
    DisplayClock clock;

    AppStage stage({.http = http,
                    .protectedStorage = keychain,
                    .browser = browser,
                    .photoLibrary = photoLibrary,
                    .camera = camera,
                    .random = *QRandomGenerator::global(),
                    .dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
                   clock);
    addAllScreens(stage);
    stage.goTo(Frame::SignIn);

    StageWindow window(stage);
    if (window.status() != QQuickView::Ready)
        return EXIT_FAILURE;
    fitToScreen(window);
    window.show();
    return QGuiApplication::exec();
}
