#include "Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>
#include <sys/stat.h>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);

    const QCommandLineOption data("data", "Where the database, the certificate and the outbox are kept.",
                                  "FOLDER");
    const QCommandLineOption port("port", "The port to listen on. Any free one by default.", "PORT", "0");
    const QCommandLineOption raceWait(
        "race-wait", "How long a class waits for a fastest-finger race to start.", "MILLISECONDS", "3000");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for a school's service, for this computer only. "
                                     "Prints its address once it is listening.");
    parser.addHelpOption();
    parser.addOptions({data, port, raceWait});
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

        school::Server server(folder, school::allEndpoints(wait));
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
