#pragma once

#include "platform/Browser.h"
#include "platform/Platform.h"
#include "platform/ProtectedStorage.h"
#include "toolkit/Clock.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

/// Time that passes only when a test says so.
class SteppedClock : public Clock
{
public:
    std::chrono::milliseconds now() const override { return m_now; }
    void setTicking(bool ticking) override { m_ticking = ticking; }
    bool isTicking() const { return m_ticking; }

    void step(std::chrono::milliseconds time)
    {
        m_now += time;
        if (m_ticking)
            emit ticked();
    }

private:
    std::chrono::milliseconds m_now{0};
    bool m_ticking = false;
};

class FakeProtectedStorage : public QObject, public ProtectedStorage
{
public:
    void read(const QString &key, std::function<void(const QString &)> completion) override
    {
        QMetaObject::invokeMethod(
            this, [completion, secret = secrets.value(key)] { completion(secret); }, Qt::QueuedConnection);
    }
    void write(const QString &key, const QString &secret) override { secrets[key] = secret; }
    void remove(const QString &key) override { secrets.remove(key); }

    QHash<QString, QString> secrets;
};

class FakeBrowser : public Browser
{
public:
    void open(const QUrl &address) override { opened.append(address); }

    QList<QUrl> opened;
};

/// A student's device, which outlasts a restart of the app.
struct FakeDevice
{
    Platform platform(HttpClient &http) { return platform(http, protectedStorage); }

    Platform platform(HttpClient &http, ProtectedStorage &secrets)
    {
        return {.http = http,
                .protectedStorage = secrets,
                .browser = browser,
                .random = random,
                .dataFolder = folder.path()};
    }

    FakeProtectedStorage protectedStorage;
    FakeBrowser browser;
    QRandomGenerator random{1};
    QTemporaryDir folder;
};
