/*
 * Times a window's frames on demand, counts those it draws by itself, and reads the process's
 * memory from the proc file system. Both ways of counting rest on one counter, raised whenever the
 * window swaps a frame, and compare it before and after. The environment for offscreen drawing has
 * to be set before the application object exists.
 */
#include "Meter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

FrameMeter::FrameMeter(QQuickWindow &window)
    : m_window(window)
{
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; });
}

double FrameMeter::draw()
{
    const int before = m_frames;
    QElapsedTimer timer;
    timer.start();
    // The window swaps only a frame that something asked for; what is not dirty costs nothing to paint.
    m_window.update();
    // What the window does when the platform says that a frame is due.
    QEvent due(QEvent::UpdateRequest);
    // Sent, not posted, so the frame is drawn before this returns. The check below relies on that:
    // a counter that has not moved ends the process, since the time would be of no frame.
    QCoreApplication::sendEvent(&m_window, &due);
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    if (m_frames == before)
        qFatal("The window drew no frame when one was due (exposed: %d)", int(m_window.isExposed()));
    return milliseconds;
}

int FrameMeter::framesWhileIdle(int milliseconds)
{
    const int before = m_frames;
    QEventLoop loop;
    // The timer is tied to the loop, which runs nested here, so the app's own timers and queued
    // calls go on during the wait.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return m_frames - before;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // With an even count this is the upper of the two middle values: for 1, 2, 3 and 4 it is index
    // 2, which is 3.
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

namespace {

long statusField(const QByteArray &name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon keeps a longer field name from matching. From "VmRSS:   5120 kB" this takes
        // 5120.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLong();
    }
    return 0;
}

} // namespace

long residentKiB()
{
    return statusField("VmRSS");
}

long peakResidentKiB()
{
    return statusField("VmHWM");
}

void useSoftwareRendererOffscreen()
{
    // Variables set here are passed on to the processes that this one starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = QDir::temp().filePath("planner-bench-screen.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1080, "height": 1920,
                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}
