#pragma once

#include "ProtectedStorage.h"

#include <QObject>

namespace QKeychain {
class Job;
}

/// Protected storage in the user's keyring. It never falls back to a plain file.
class Keychain : public QObject, public ProtectedStorage
{
public:
    explicit Keychain(QString service);

    void read(const QString &key, std::function<void(const QString &)> completion) override;
    void write(const QString &key, const QString &secret) override;
    void remove(const QString &key) override;

private:
    void start(QKeychain::Job *job, const QString &key);

    QString m_service;
};
