/*
 * Turns the arguments and the environment into Options, and the trusted PEM files into
 * certificates. Both steps return either their result or an EarlyExit with a message and status,
 * and neither prints or ends the program, which is left to the caller.
 */
#include "Options.h"

#include <QCommandLineParser>
#include <QFile>

namespace {

// Status 2 marks a failure, while the help leaves with 0.
EarlyExit failure(const QString &reason)
{
    return {"planner: " + reason, 2};
}

QList<QSslCertificate> readCertificates(const QString &path)
{
    // A file that can't be opened and one without a certificate both give an empty list, which
    // readTrusted() treats as a failure.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QSslCertificate::fromDevice(&file) : QList<QSslCertificate>();
}

} // namespace

std::variant<Options, EarlyExit> readOptions(const QStringList &arguments)
{
    // The variable is only the option's default, so --server-base wins when both are given.
    const QCommandLineOption serverBase(
        "server-base", "The school service's HTTPS address. Without it, PLANNER_SERVER_BASE is read.", "URL",
        qEnvironmentVariable("PLANNER_SERVER_BASE"));
    const QCommandLineOption trust("trust", "Also trust the certificates in this PEM file.", "FILE");
    const QCommandLineOption help({"h", "help"}, "Show this help.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Student Planner");
    parser.addOptions({serverBase, trust, help});
    // parse() rather than process(), which would print and exit by itself; that is also why the
    // help is handled by hand.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    // Comes before the address is checked, so that --help works with no service set.
    if (parser.isSet(help))
        return EarlyExit{parser.helpText(), 0};

    const QString address = parser.value(serverBase);
    if (address.isEmpty())
        return failure("no school service given: use --server-base URL or set PLANNER_SERVER_BASE");
    const std::optional<ServerBase> base = ServerBase::parse(address);
    if (!base)
        return failure("the school service's address must look like https://host or https://host:port");

    return Options{*base, parser.values(trust)};
}

std::variant<QList<QSslCertificate>, EarlyExit> readTrusted(const QStringList &files)
{
    QList<QSslCertificate> trusted;
    for (const QString &path : files) {
        const QList<QSslCertificate> certificates = readCertificates(path);
        // One bad file fails the whole call, instead of going on with fewer certificates than were
        // asked for.
        if (certificates.isEmpty())
            return failure("cannot read a certificate from " + path);
        trusted += certificates;
    }
    return trusted;
}
