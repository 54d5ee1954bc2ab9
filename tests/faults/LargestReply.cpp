// The app given the largest reply that it takes, in the shapes that cost the most to read, to show that the
// memory and time one reply can cost stay bounded.

#include "Journey.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

/// The most that the app's connection takes in one answer.
constexpr qsizetype LargestAnswer = 32 * 1024 * 1024;

/// Kilobytes of the process's resident memory, now or at its peak since the peak was last reset.
qint64 memoryKiB(const QByteArray &line)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &entry : status.readAll().split('\n')) {
        if (entry.startsWith(line))
            return entry.mid(line.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void resetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    clear.open(QIODevice::WriteOnly);
    clear.write("5");
}

/// The app, with the reminders' list replaced by a hostile one, and what reading it cost.
class FloodedApp : public StudentApp
{
public:
    FloodedApp(const LocalService &service, QByteArray reply)
        : StudentApp(service)
        , m_reply(std::move(reply))
    {}

    qint64 grownKiB = -1;
    qint64 milliseconds = -1;

protected:
    void send(const HttpRequest &request, std::function<void(const HttpResult &)> completion) override
    {
        if (request.target != "/reminders.php")
            return StudentApp::send(request, std::move(completion));
        StudentApp::send(request, [this, completion](const HttpResult &) {
            const qint64 before = memoryKiB("VmRSS:");
            resetPeakMemory();
            QElapsedTimer spent;
            spent.start();
            completion({.body = m_reply});
            milliseconds = spent.elapsed();
            grownKiB = memoryKiB("VmHWM:") - before;
        });
    }

private:
    QByteArray m_reply;
};

TEST(LargestReply, CostsTheAppLittleMoreMemoryThanItsOwnSize)
{
    const QByteArray stem = "var1=";
    // Long positions cost what the same texts sent in earnest would: the screen lays out the longest text
    // that each of its labels shows. So only the time of the other shapes, which is all in the reading, is
    // bounded.
    const struct
    {
        const char *shape;
        QByteArray reply;
        bool timed;
    } shapes[]{
        {"commas", stem + QByteArray(LargestAnswer - stem.size(), ','), true},
        {"encoded commas", stem + QByteArray("%2C").repeated((LargestAnswer - stem.size()) / 3), true},
        {"one position", stem + QByteArray(LargestAnswer - stem.size(), 'x'), true},
        {"long positions",
         stem + (QByteArray(256 * 1024 - 1, 'x') + ',').repeated(LargestAnswer / (256 * 1024) - 1), false},
    };
    const LocalService service;
    for (const auto &[shape, reply, timed] : shapes) {
        SCOPED_TRACE(shape);
        FloodedApp app(service, reply);
        app.signIn();
        ASSERT_GE(app.grownKiB, 0);
        // Read whole, a position could take twice its size again as text.
        EXPECT_LT(app.grownKiB, 3 * LargestAnswer / 1024);
        if (timed) {
            EXPECT_LT(app.milliseconds, 2000);
        }
        std::printf("a reply of 32 MiB of %s: the app grew by %lld MiB and took %lld ms over it\n", shape,
                    app.grownKiB / 1024, app.milliseconds);
    }
}

} // namespace
