#pragma once

#include "platform/ServerBase.h"

#include <QSslCertificate>

#include <variant>

/// What the command line and the environment ask for.
struct Options
{
    ServerBase serverBase;
    QList<QSslCertificate> trusted;
};

/// The program should print this and end.
struct EarlyExit
{
    QString message;
    int status;
};

std::variant<Options, EarlyExit> readOptions(const QStringList &arguments);
