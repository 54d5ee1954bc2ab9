/*
 * Reads the service's settings from the command line, starts the server on a data folder and runs
 * the event loop until it ends. Defaults come from default-made Limits and OpenAllowance values,
 * turned into text for the parser, so that the help shows them and an option left out passes
 * through the same checks as one given. Failures after parsing are thrown and end in one handler,
 * which prints the reason and returns a failing status. The address goes to standard output only
 * once the port is open.
 */
#include "Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

/// A whole number of at least `least` from the command line.
qint64 wholeNumber(const QCommandLineParser &parser, const QCommandLineOption &option, qint64 least = 1)
{
    // toLongLong() returns 0 for text it can't read, which would look like a real 0 where `least`
    // is 0; the flag tells them apart.
    bool isNumber = false;
    const qint64 value = parser.value(option).toLongLong(&isNumber);
    // With `least` at 1, "abc", "1.5" and "0" all end here, and the message names the option to
    // correct.
    if (!isNumber || value < least)
        throw std::runtime_error("--" + option.names().first().toStdString() +
                                 " must be a whole number of at least " + std::to_string(least));
    return value;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before the parser processes the arguments and before the server and its event
    // loop, which rely on it.
    const QCoreApplication application(argc, argv);

    const QCommandLineOption data("data", "Where the database, the certificate and the outbox are kept.",
                                  "FOLDER");
    const QCommandLineOption port("port", "The port to listen on. Any free one by default.", "PORT", "0");
    const QCommandLineOption raceWait(
        "race-wait", "How long a class waits for a fastest-finger race to start.", "MILLISECONDS", "3000");
    // These two only supply the defaults shown in the help. The values in force are built
    // separately below, from what the parser returns.
    const school::Server::Limits standard;
    const school::OpenAllowance allowed;
    // Generic because the defaults differ in type: some are counts of milliseconds, others plain
    // numbers.
    const auto number = [](auto value) { return QString::number(value); };
    const QCommandLineOption handshakeTime(
        "handshake-time", "How long a connection may take over its TLS handshake before it is dropped.",
        "MILLISECONDS", number(standard.handshakeTime.count()));
    const QCommandLineOption headTime(
        "head-time",
        "How long a request's head may take from its first byte, and a body may "
        "pause, before the connection is dropped.",
        "MILLISECONDS", number(standard.times.head.count()));
    const QCommandLineOption idleTime(
        "idle-time",
        "How long a connection may wait for its next request to begin before it is "
        "dropped.",
        "MILLISECONDS", number(standard.times.idle.count()));
    const QCommandLineOption bodyGrace(
        "body-grace", "How far a request's body may fall behind its pace before the connection is dropped.",
        "MILLISECONDS", number(standard.times.grace.count()));
    const QCommandLineOption bodyPace(
        "body-pace",
        "How many bytes a second a request's body must come at, on average, once "
        "its grace is spent.",
        "BYTES", number(standard.times.pace));
    const QCommandLineOption connections("connections-per-address",
                                         "How many connections one address may have open at once.", "COUNT",
                                         number(standard.connectionsPerAddress));
    const QCommandLineOption bodies("bodies-in-flight",
                                    "How many bytes the bodies of requests under way may take, all together.",
                                    "BYTES", number(standard.bodies.overall));
    const QCommandLineOption studentBodies(
        "bodies-per-student", "How many bytes the bodies of one student's requests under way may take.",
        "BYTES", number(standard.bodies.perOwner));
    const QCommandLineOption accounts(
        "accounts-per-address", "How many accounts one address may make in an hour before it is paused.",
        "COUNT", number(allowed.accountsPerAddress));
    const QCommandLineOption mailsFrom(
        "mails-per-address",
        "How many password mails one address may ask for in an hour before it is paused.", "COUNT",
        number(allowed.mailsPerAddress));
    const QCommandLineOption mailsTo(
        "mails-per-mailbox",
        "How many password mails one mail address may be sent in an hour before it "
        "is paused.",
        "COUNT", number(allowed.mailsPerMailbox));
    const QCommandLineOption wrongPasswords(
        "wrong-passwords-per-address",
        "How many wrong passwords one address may send in an hour before its sign-ins are paused.", "COUNT",
        number(allowed.wrongPasswordsPerAddress));
    const QCommandLineOption wrongPasswordsPerAccount("wrong-passwords-per-account",
                                                      "How many wrong passwords one account may have before "
                                                      "its sign-ins are paused; it forgets one an hour.",
                                                      "COUNT", number(allowed.wrongPasswordsPerAccount));
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for a school's service, for this computer only. "
                                     "Prints its address once it is listening.");
    parser.addHelpOption();
    // An option has to be in this list to be recognised; one that is only declared above would be
    // rejected as unknown.
    parser.addOptions({data, port, raceWait, handshakeTime, headTime, idleTime, bodyGrace, bodyPace,
                       connections, bodies, studentBodies, accounts, mailsFrom, mailsTo, wrongPasswords,
                       wrongPasswordsPerAccount});
    // process() itself prints the help or a parsing error and ends the program, so the code below
    // sees only arguments that parsed.
    parser.process(application);

    try {
        // Takes all rights from group and others on whatever is created from here on: a file asked
        // for as 0666 becomes 0600, a folder 0777 becomes 0700. It has to come before mkpath() and
        // the server, since it doesn't change what already exists.
        umask(S_IRWXG | S_IRWXO);
        const QDir folder(QDir(parser.value(data)).absolutePath());
        // Without --data the value is empty, and QDir would take that as the current folder, hence
        // the isSet() check. mkpath() creates missing parents too and succeeds if the folder is
        // already there.
        if (!parser.isSet(data) || !folder.mkpath("."))
            throw std::runtime_error("--data must name a folder that can be written to");

        // Zero is allowed here, as for the body's grace, where it means no wait; the other
        // settings read through wholeNumber() must be at least 1.
        const std::chrono::milliseconds wait(wholeNumber(parser, raceWait, 0));
        school::Server::Limits limits;
        limits.handshakeTime = std::chrono::milliseconds(wholeNumber(parser, handshakeTime));
        // Filled by position: head, idle, grace, pace. The first three are all milliseconds, so
        // swapping two of them would still compile.
        limits.times = {std::chrono::milliseconds(wholeNumber(parser, headTime)),
                        std::chrono::milliseconds(wholeNumber(parser, idleTime)),
                        std::chrono::milliseconds(wholeNumber(parser, bodyGrace, 0)),
                        wholeNumber(parser, bodyPace)};
        limits.connectionsPerAddress = int(wholeNumber(parser, connections));
        limits.bodies = {wholeNumber(parser, bodies), wholeNumber(parser, studentBodies)};
        // Five plain ints in a row, which the compiler can't tell apart. Their order must follow
        // the members of OpenAllowance.
        const school::OpenAllowance allowance{
            int(wholeNumber(parser, accounts)), int(wholeNumber(parser, mailsFrom)),
            int(wholeNumber(parser, mailsTo)), int(wholeNumber(parser, wrongPasswords)),
            int(wholeNumber(parser, wrongPasswordsPerAccount))};

        // Each connection costs a file; as many as the system allows, so that many at once do not run out.
        rlimit files{};
        // Failing to read or raise the limit doesn't stop the start; the service then runs with
        // the limit it was given.
        if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
            // A process may raise its soft limit up to the hard one without special rights: with
            // 1024 and 4096, it gets 4096.
            files.rlim_cur = files.rlim_max;
            setrlimit(RLIMIT_NOFILE, &files);
        }

        // A local inside the try block, so that it lives until exec() returns, and an exception
        // from its construction reaches the handler below.
        school::Server server(folder, school::allEndpoints(wait, allowance), limits);
        // The port in use is the returned one, which matters for the default of 0, where the
        // request itself doesn't say which port was opened. A returned 0 means failure.
        const quint16 listening = server.listen(parser.value(port).toUShort());
        if (listening == 0)
            throw std::runtime_error("cannot listen on that port");
        // std::endl flushes, so a program reading this through a pipe gets the address at once,
        // although the event loop then keeps this process running.
        std::cout << "https://127.0.0.1:" << listening << std::endl;
        return QCoreApplication::exec();
    } catch (const std::exception &error) {
        // Errors go to standard error, which leaves standard output for the address alone.
        std::cerr << "planner-service: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
