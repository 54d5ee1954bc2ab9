/*
 * Runs the app in this process through simulated taps and drags, times the frames, and prints the
 * results as lines for the table. The tours hand the app to a watcher that listens to changes on
 * the stage, draws after them and files each time under the current screen. The board and schedule
 * runs have no watcher: they act, then draw, in a plain loop. All three install the same message
 * handler first, share its warning count, and turn the faults into the exit status. Results go to
 * standard output, while messages and progress go to standard error.
 */
#include "AppRuns.h"

#include "AllScreens.h"
#include "BoardHost.h"
#include "Meter.h"
#include "Tours.h"

#include <QElapsedTimer>
#include <QQuickItem>

#include <iostream>
#include <map>
#include <set>

namespace {

// The texts reach the parent process as the last part of a "screen" line. benchmark() leaves a
// screen out of its rest count by comparing with "tutor menu", so that text must stay the same in
// both places.
const std::map<Frame, const char *> ScreenNames{
    {Frame::SignIn, "sign-in"},
    {Frame::Reminders, "reminders"},
    {Frame::SubjectList, "subject list"},
    {Frame::SubjectHome, "subject menu"},
    {Frame::TargetHome, "targets"},
    {Frame::GraphHome, "grade record"},
    {Frame::RevisionHome, "revision"},
    {Frame::AflHome, "classroom menu"},
    {Frame::TutorHome, "tutor menu"},
    {Frame::TriumphHome, "triumphs"},
    {Frame::HomeworkList, "homework"},
    {Frame::ImportantDates, "important dates"},
    {Frame::PerformanceOverview, "overview"},
    {Frame::RevisionSchedule, "schedule"},
    {Frame::Timetable, "timetable"},
    {Frame::UsefulWebsites, "websites"},
    {Frame::Rewards, "rewards"},
    {Frame::SkillsTests, "skills tests"},
    {Frame::HomeworkRecord, "homework record"},
    {Frame::ForumList, "forum"},
    {Frame::ForumPosts, "forum posts"},
    {Frame::Quizzes, "quizzes"},
    {Frame::GapAnalysis, "gap analysis"},
    {Frame::Extracurricular, "extracurricular"},
};

// A frame missing from the table still gets a name: number 99 would give "frame 99".
QString nameOf(Frame frame)
{
    const auto found = ScreenNames.find(frame);
    return found == ScreenNames.end() ? QString("frame %1").arg(int(frame)) : QString(found->second);
}

/// A Qt warning is printed, and counted as a fault of the run.
int warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Critical messages count as well as warnings; only debug and info messages are let off.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    std::cerr << message.toStdString() << '\n';
}

// GoogleTest files assertions made outside a running test under its ad hoc result, so failed
// expectations count here although no test runs.
int faults()
{
    return warnings + testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
}

/// Watches the app on its first tour: draws a frame after each step in which something on the stage moved,
/// and before the first tap on each screen, lets the app rest and counts the frames that it draws by itself.
class Watch : public QObject
{
public:
    Watch(AppDriver &app, int restMilliseconds)
        : m_app(app)
        , m_meter(app.window())
        , m_rest(restMilliseconds)
    {
        // A set, because an element may be found both under its screen and under the stage, and a
        // second connection would report each change twice. Only elements that exist now are
        // watched.
        QSet<Element *> elements;
        for (const QVariant &screen : app.stage().screens()) {
            for (Element *element : screen.value<QObject *>()->findChildren<Element *>())
                elements.insert(element);
        }
        for (Element *element : app.stage().findChildren<Element *>())
            elements.insert(element);
        for (Element *element : elements) {
            // A change of position marks the next frame as part of a slide; a change of alpha or
            // visibility only asks for a frame.
            connect(element, &Element::xChanged, this, [this] { moved(true); });
            connect(element, &Element::yChanged, this, [this] { moved(true); });
            connect(element, &Element::alphaChanged, this, [this] { moved(false); });
            connect(element, &Element::visibleChanged, this, [this] { moved(false); });
        }
        // An event filter on the window sees a press before the window handles it, which lets
        // rest() measure the screen before the tap changes it.
        app.window().installEventFilter(this);
        // The time of this first frame is dropped, so it counts for no screen.
        m_meter.draw();
    }

    void stop()
    {
        m_stopped = true;
        m_app.window().removeEventFilter(this);
    }

    void print() const
    {
        std::cout << "slide-median " << median(m_slideFrames) << '\n'
                  << "slide-frames " << m_slideFrames.size() << '\n';
        // After the word "screen" come the number, the slowest frame, the frames at rest (-1 if no
        // rest was taken), 1 or 0 for ticking, and the name. The name is last because it may hold
        // spaces. benchmark() reads these fields by position.
        for (const auto &[frame, slowest] : m_slowest) {
            const auto rest = m_atRest.find(frame);
            std::cout << "screen " << int(frame) << ' ' << slowest << ' '
                      << (rest == m_atRest.end() ? -1 : rest->second) << ' ' << m_ticking.contains(frame)
                      << ' ' << nameOf(frame).toStdString() << '\n';
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin || type == QEvent::KeyPress)
            rest();
        return QObject::eventFilter(watched, event);
    }

private:
    void moved(bool slide)
    {
        if (m_stopped)
            return;
        // Set before the check for a queued frame: if alpha changes first and x second in one
        // step, the frame already queued still counts as a slide.
        m_sliding |= slide;
        if (!std::exchange(m_queued, true))
            QMetaObject::invokeMethod(this, &Watch::drawFrame, Qt::QueuedConnection);
    }

    // Runs in the same handling of events as the step that moved something, so once for each step.
    void drawFrame()
    {
        // Cleared before drawing, so that a change made while the frame is drawn can queue another
        // one.
        m_queued = false;
        const double milliseconds = m_meter.draw();
        note(milliseconds);
        if (std::exchange(m_sliding, false))
            m_slideFrames.push_back(milliseconds);
    }

    void note(double milliseconds)
    {
        // A screen's first lookup inserts 0, which any measured time replaces. The time goes to
        // the screen that is current once the frame is drawn.
        double &slowest = m_slowest[m_app.frame()];
        slowest = std::max(slowest, milliseconds);
    }

    void rest()
    {
        const Frame frame = m_app.frame();
        // A rest time of 0 turns the waits off, and a screen that has had its rest is not measured
        // again.
        if (m_stopped || m_rest == 0 || m_atRest.contains(frame))
            return;
        // What changed without moving has not been drawn yet, and a frame that was asked for may be on its
        // way.
        note(m_meter.draw());
        // The count of this short wait is thrown away; it only lets late frames pass before the
        // real count begins.
        m_meter.framesWhileIdle(100);
        m_atRest[frame] = m_meter.framesWhileIdle(m_rest);
        // A tween may still run without causing a frame, so this is recorded apart from the count.
        if (!m_app.stage().tweener().isIdle())
            m_ticking.insert(frame);
    }

    AppDriver &m_app;
    FrameMeter m_meter;
    int m_rest;
    bool m_queued = false;
    bool m_sliding = false;
    bool m_stopped = false;
    std::vector<double> m_slideFrames;
    std::map<Frame, double> m_slowest;
    std::map<Frame, int> m_atRest;
    std::set<Frame> m_ticking;
};

} // namespace

int runTours(int rounds, int restMilliseconds)
{
    qInstallMessageHandler(countWarnings);
    LocalService service;
    StudentApp app(service);
    // Declared after the app, so it is destroyed first; it holds references to the app and its
    // window. It is in place before the sign-in, so that screen is measured too.
    Watch watch(*app.operator->(), restMilliseconds);
    QElapsedTimer timer;
    timer.start();
    app.signIn();
    for (int round = 1; round <= rounds; ++round) {
        for (const Tour &tour : AllTours)
            tour.walk(app);
        // The watcher serves the first round only. The peak is read here because it can only grow,
        // and later rounds would add to it.
        if (round == 1) {
            watch.stop();
            watch.print();
            std::cout << "peak-kib " << peakResidentKiB() << '\n';
        }
        // With 20 rounds this prints rss-kib-2 and rss-kib-20, the pair that benchmark() compares
        // to see growth after the app has warmed up.
        if (round == 2 || round == rounds)
            std::cout << "rss-kib-" << round << ' ' << residentKiB() << '\n';
        std::cerr << "round " << round << " after " << timer.elapsed() / 1000 << " s\n";
        // Each round's sign-in tour tries a wrong password on purpose, and the service pauses an account for
        // longer after each of a few. A fresh start of the service forgets them, and keeps the data.
        service.restart();
    }
    std::cout << "faults " << faults() << '\n';
    return faults() == 0 ? 0 : 1;
}

namespace {

/// For a board that asks nothing of the network.
class NoNetwork : public HttpClient
{
public:
    // Drops the request without ever calling its completion.
    void send(const HttpRequest &, Completion) override {}
};

/// The median of a pointer's moves across the paper, each with the frame that shows it.
double medianMove(AppDriver &app, FrameMeter &meter)
{
    constexpr QPointF Origin{0, 120};
    constexpr int Moves = 400;
    std::vector<double> moves;
    app.press(Origin + QPointF(20, 300));
    meter.draw();
    for (int move = 1; move <= Moves; ++move) {
        // The pointer sweeps in rows of 200 moves, with a small wobble in height. Move 203 is in
        // row 1: x is 20 + 3 * 2 = 26, and y is 300 + 40 + 0 = 340, both before Origin is added.
        const int row = move / 200;
        const QPointF point = Origin + QPointF(20 + (move % 200) * 2, 300 + row * 40 + (move % 7));
        // The clock covers the handling of the move as well as the frame.
        QElapsedTimer timer;
        timer.start();
        app.moveTo(point);
        meter.draw();
        moves.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    app.release(Origin + QPointF(20, 380));
    meter.draw();
    return median(moves);
}

} // namespace

int runBoard()
{
    qInstallMessageHandler(countWarnings);
    NoNetwork network;
    FakeDevice device;
    AppDriver app(device.platform(network), [](AppStage &stage) { stage.add<BoardHost>(); });
    app.stage().overlay.raiseAtOnce();
    app.stage().goTo(Frame::RevisionHome);
    app.settle();
    FrameMeter meter(app.window());
    meter.draw();

    // A reference to the board itself, since the signal and the new drawing below must concern the
    // one on the stage.
    auto &board = app.stage().screens().first().value<BoardHost *>()->img_mc;
    int strokes = 0;
    QObject::connect(&board.drawing, &Drawing::added, [&strokes] { ++strokes; });
    const double empty = medianMove(app, meter);
    board.startNewDrawing();
    // The pointer run above drew on the board too, so the count starts again with the new drawing.
    strokes = 0;
    meter.draw();

    constexpr QPointF Origin{0, 120};
    for (int stroke = 0; stroke < 2000; ++stroke) {
        // The multipliers scatter the strokes over the paper. Stroke 11 starts at x = 10 + 407 %
        // 400 = 17 and y = 10 + 583 % 640 = 593, before Origin.
        const QPointF start = Origin + QPointF(10 + (stroke * 37) % 400, 10 + (stroke * 53) % 640);
        app.drag({start, start + QPointF(6, 3), start + QPointF(12, 9), start + QPointF(16, 18)});
        meter.draw();
    }
    // Taken before the second pointer run, which presses and releases on the board as well.
    const int drawn = strokes;
    const double full = medianMove(app, meter);
    std::cout << "board-empty " << empty << '\n'
              << "board-full " << full << '\n'
              << "board-strokes " << drawn << '\n'
              << "faults " << faults() << '\n';
    return faults() == 0 ? 0 : 1;
}

int runSchedule()
{
    qInstallMessageHandler(countWarnings);
    LocalService service;
    StudentApp app(service);
    app.signIn();
    app->tap("revisionschedule");
    app->tap("revsub3");
    FrameMeter meter(app->window());
    meter.draw();
    // Lets frames still pending from the taps pass before the timing starts.
    meter.framesWhileIdle(100);
    std::vector<double> frames;
    for (int cell = 1; cell <= 60; ++cell) {
        app->tap("point" + QString::number(cell));
        // Only the drawing is timed; the tap that paints the cell has already been handled.
        frames.push_back(meter.draw());
    }
    std::cout << "cell-median " << median(frames) << '\n' << "faults " << faults() << '\n';
    return faults() == 0 ? 0 : 1;
}
