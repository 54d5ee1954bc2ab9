#pragma once

#include "platform/ServerBase.h"

#include <QSslCertificate>

#include <variant>

/// What the command line and the environment ask for.
struct Options
{
    ServerBase serverBase;
    /// PEM files of certificates to trust besides the system's, read by readTrusted().
    QStringList trustFiles;
};

/// The program should print this and end.
struct EarlyExit
{
    QString message;
    int status;
};

std::variant<Options, EarlyExit> readOptions(const QStringList &arguments);
/// Reading a certificate starts the TLS library, which takes long, so it is done apart from the options.
std::variant<QList<QSslCertificate>, EarlyExit> readTrusted(const QStringList &files);
