#include "Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    // An upload that does not decode is refused as no picture; the decoder's complaint about it adds nothing.
    QLoggingCategory::setFilterRules("qt.gui.imageio.jpeg.warning=false");

    const QCommandLineOption data("data", "Where the database, the certificate and the outbox are kept.",
                                  "FOLDER");
    const QCommandLineOption port("port", "The port to listen on. Any free one by default.", "PORT", "0");
    const QCommandLineOption raceWait(
        "race-wait", "How long a class waits for a fastest-finger race to start.", "MILLISECONDS", "3000");
    const QCommandLineOption handshakeTime(
        "handshake-time", "How long a connection may take over its TLS handshake before it is dropped.",
        "MILLISECONDS", QString::number(school::Server::HandshakeTime.count()));
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for a school's service, for this computer only. "
                                     "Prints its address once it is listening.");
    parser.addHelpOption();
    parser.addOptions({data, port, raceWait, handshakeTime});
    parser.process(application);

    try {
        umask(S_IRWXG | S_IRWXO);
        const QDir folder(QDir(parser.value(data)).absolutePath());
        if (!parser.isSet(data) || !folder.mkpath("."))
            throw std::runtime_error("--data must name a folder that can be written to");

        bool isNumber = false;
        const std::chrono::milliseconds wait(parser.value(raceWait).toUInt(&isNumber));
        if (!isNumber)
            throw std::runtime_error("--race-wait must be a whole number of milliseconds");
        const std::chrono::milliseconds handshake(parser.value(handshakeTime).toUInt(&isNumber));
        if (!isNumber || handshake.count() == 0)
            throw std::runtime_error("--handshake-time must be a whole number of milliseconds");

        // Each connection costs a file; as many as the system allows, so that many at once do not run out.
        rlimit files{};
        if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
            files.rlim_cur = files.rlim_max;
            setrlimit(RLIMIT_NOFILE, &files);
        }

        school::Server server(folder, school::allEndpoints(wait), handshake);
        const quint16 listening = server.listen(parser.value(port).toUShort());
        if (listening == 0)
            throw std::runtime_error("cannot listen on that port");
        std::cout << "https://127.0.0.1:" << listening << std::endl;
        return QCoreApplication::exec();
    } catch (const std::exception &error) {
        std::cerr << "planner-service: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
