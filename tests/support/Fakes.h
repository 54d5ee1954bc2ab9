/*
 * Stands in for the clock and the device services, so that tests decide when time passes and what
 * the device answers. Answers that a device would give later are queued on the event loop, and a
 * test has to let events run, as AppDriver does, before it sees them. FakeDevice owns the device
 * fakes and hands them to the app as one Platform.
 */
#pragma once

#include "platform/Browser.h"
#include "platform/Camera.h"
#include "platform/PhotoLibrary.h"
#include "platform/Platform.h"
#include "platform/ProtectedStorage.h"
#include "toolkit/Clock.h"

#include <QHash>
#include <QImage>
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

    // Time moves even when nobody wants ticks. It moves before the signal, so receivers read the
    // new time, and one step gives at most one tick however long it is. AppDriver::advance
    // therefore cuts 250ms into steps of 100, 100 and 50.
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
    // The secret is looked up now and delivered later, so a write in between does not change the
    // answer. A key that is not there gives a null string.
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

/// What the student does when asked for a picture: cancel, until told otherwise.
class FakePictureSource : public QObject
{
public:
    // The offer stands for every later request until the outcome is changed. Each offer overwrites
    // the same file, which goes when this object does.
    void offer(const QImage &picture)
    {
        outcome = {PictureOutcome::Kind::Picture, m_folder.filePath("picture.png")};
        picture.save(outcome.file);
    }

    PictureOutcome outcome{PictureOutcome::Kind::Cancelled};

protected:
    void answer(const PictureCompletion &completion)
    {
        // Unlike a stored secret, the outcome is read when the queued call runs, so an offer made
        // after the request still counts.
        QMetaObject::invokeMethod(
            this, [this, completion] { completion(outcome); }, Qt::QueuedConnection);
    }

private:
    QTemporaryDir m_folder;
};

class FakePhotoLibrary : public FakePictureSource, public PhotoLibrary
{
public:
    bool canBrowse() const override { return available; }
    bool canAdd() const override { return available; }
    void browse(PictureCompletion completion) override { answer(completion); }
    void add(const QImage &picture, std::function<void(bool)> completion) override
    {
        // A full library drops the picture and reports false. The flag is read again for the
        // report, so keep it unchanged until the completion has run.
        if (!full)
            added.append(picture);
        QMetaObject::invokeMethod(
            this, [this, completion] { completion(!full); }, Qt::QueuedConnection);
    }

    // Decides only what canBrowse and canAdd say; browse and add work regardless.
    bool available = true;
    bool full = false;
    QList<QImage> added;
};

class FakeCamera : public FakePictureSource, public Camera
{
public:
    void launch(PictureCompletion completion) override { answer(completion); }
};

/// A student's device, which outlasts a restart of the app.
struct FakeDevice
{
    Platform platform(HttpClient &http) { return platform(http, protectedStorage); }

    // Lets a test put another storage in place of the device's own while keeping everything else.
    Platform platform(HttpClient &http, ProtectedStorage &secrets)
    {
        return {.http = http,
                .devices = {.protectedStorage = secrets,
                            .browser = browser,
                            .photoLibrary = photoLibrary,
                            .camera = camera,
                            .random = random,
                            .dataFolder = folder.path()}};
    }

    FakeProtectedStorage protectedStorage;
    FakeBrowser browser;
    FakePhotoLibrary photoLibrary;
    FakeCamera camera;
    // The fixed seed gives the same sequence in every run.
    QRandomGenerator random{1};
    // Lives as long as the device, so files the app wrote are still there after a restart.
    QTemporaryDir folder;
};
