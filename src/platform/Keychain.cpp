/*
 * Runs each operation as a QtKeychain job under one service name. read(), write() and remove()
 * prepare their job and pass it to start(), which adds logging, sets the key and sets it going.
 */
#include "Keychain.h"

#include "Log.h"

#include <qt6keychain/keychain.h>

Keychain::Keychain(QString service)
    : m_service(std::move(service))
{}

void Keychain::read(const QString &key, std::function<void(const QString &)> completion)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    connect(job, &QKeychain::Job::finished, this, [job, completion = std::move(completion)] {
        // Any error, a missing entry included, comes out as an empty text. With `this` as context,
        // no completion runs once the Keychain is gone.
        completion(job->error() == QKeychain::NoError ? job->textData() : QString());
    });
    start(job, key);
}

void Keychain::write(const QString &key, const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(secret);
    start(job, key);
}

void Keychain::remove(const QString &key)
{
    start(new QKeychain::DeletePasswordJob(m_service), key);
}

void Keychain::start(QKeychain::Job *job, const QString &key)
{
    // A job deletes itself when done. It has no parent, because the keyring may still answer it after we are
    // gone.
    connect(job, &QKeychain::Job::finished, this, [job] {
        if (job->error() != QKeychain::NoError)
            qCDebug(plannerLog) << "protected storage:" << job->errorString();
    });
    job->setKey(key);
    job->setInsecureFallback(false);
    job->start();
}
