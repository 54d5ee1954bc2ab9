// Measures the release build of the app on the software renderer beside a bare Qt Quick window, and prints
// the ratios with their limits.
//
//   planner-bench                          runs everything below in processes of its own and prints the table
//   planner-bench --tours ROUNDS REST_MS   the tours, with a rest of REST_MS (if any) on each screen of the
//   first planner-bench --board | --schedule

#include "AppRuns.h"
#include "Meter.h"
#include "support/LocalService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <map>

namespace {

// The memory row in benchmark() asks for "rss-kib-20" and says "20 tours" in its text, so both
// must change along with this number.
constexpr int Rounds = 20;
// The headings and notes of the report say "5 s" in words and do not follow this value.
constexpr int RestMilliseconds = 5000;
// Launches that count; one more of each program goes before them.
constexpr int Launches = 15;
// The slowest frame of a screen is one frame, so a moment in which the machine was busy elsewhere decides it:
// each screen's is taken from this many tours, in processes of their own, and the median of them counts.
constexpr int FrameTours = 3;
// About 8.33 ms.
constexpr double FrameBudget = 1000.0 / 120; // Milliseconds, at 120 Hz.
// Must match the text that Qt Quick logs; firstFrame() finds the frame by it alone.
const QByteArray FrameLog = "Frame rendered with 'software' renderloop";

// The other programs are expected in the same folder as this one.
QString program(const QString &name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

/// Milliseconds from the start of a process to the log line of its first frame.
double firstFrame(const QString &path, const QStringList &arguments, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this rule the render loop logs no frames, and the wait below would end without a
    // result.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    // Settings, data and caches go to the given folder instead of the user's own. All launches
    // share it, so what one leaves there is present for the next.
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    environment.insert("XDG_DATA_HOME", home + "/data");
    environment.insert("XDG_CACHE_HOME", home + "/cache");
    QProcess process;
    process.setProcessEnvironment(environment);
    QByteArray log;
    // Stays -1 until a frame is seen, and is returned like that if none comes.
    double drawn = -1;
    QElapsedTimer timer;
    QObject::connect(&process, &QProcess::readyReadStandardError, [&] {
        // The output is gathered and searched as a whole, because the line may arrive in pieces.
        log += process.readAllStandardError();
        if (drawn < 0 && log.contains(FrameLog))
            drawn = double(timer.nsecsElapsed()) / 1e6;
    });
    timer.start();
    process.start(path, arguments);
    // Ends at the first frame, when the process has gone, or after a minute. The handler above
    // runs from within this loop.
    while (drawn < 0 && process.state() != QProcess::NotRunning && timer.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The program would go on showing its window, so it is ended as soon as the frame is seen.
    process.kill();
    process.waitForFinished();
    if (drawn < 0)
        std::cerr << path.toStdString() << " drew no frame:\n" << log.toStdString();
    return drawn;
}

/// What a run prints: its first word, and the rest of the line.
using Results = std::multimap<QString, QString>;

// Waits for the process without a time limit. A failed run is only reported; whatever it printed
// is still returned, and its missing values become -1 in number().
Results run(const QString &path, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(path, arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        std::cerr << path.toStdString() << ' ' << arguments.join(' ').toStdString()
                  << " did not run cleanly\n";
    Results results;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        // Splits at the first space: "board-full 2.5" becomes the key "board-full" with the value
        // "2.5". Several "screen" lines share one key, hence the multimap.
        if (!text.isEmpty())
            results.emplace(text.section(' ', 0, 0), text.section(' ', 1));
    }
    return results;
}

// Gives -1 for a name that was not printed, which print() then marks as "over".
double number(const Results &results, const QString &name)
{
    const auto found = results.find(name);
    return found == results.end() ? -1 : found->second.toDouble();
}

// One line of the table, judged by ratio: the limit applies to measured divided by bare, whatever
// the unit.
struct Row
{
    const char *what;
    const char *unit;
    double measured;
    double bare;
    double limit;
};

void print(const Row &row)
{
    const double ratio = row.bare > 0 ? row.measured / row.bare : 0;
    // A missing value on either side fails the row. With 30 ms measured, 20 ms bare and a limit of
    // 2, the ratio is 1.5 and the row is ok.
    const bool ok = row.measured >= 0 && row.bare > 0 && ratio <= row.limit;
    std::printf("| %-58s | %9.2f %-3s | %9.2f %-3s | %6.2f | %5.2f | %-4s |\n", row.what, row.measured,
                row.unit, row.bare, row.unit, ratio, row.limit, ok ? "ok" : "over");
}

// Runs the programs one after another, each in its own process, then gathers their lines into the
// tables and the notes. Nothing is measured in this process except the time to the first frame.
int benchmark()
{
    std::cout
        << "Measuring, which takes some minutes. Every program runs offscreen on the software renderer, in a "
           "480 by 800 window.\n"
        << std::flush;
    // Removed with its content when the function returns, so it must outlive the launches.
    const QTemporaryDir home;

    // The start: the release program against the local service, and the bare window, by turns.
    std::vector<double> appStarts;
    std::vector<double> bareStarts;
    {
        // The block ends this service before the other runs begin; the tours and the schedule each
        // start one of their own.
        const LocalService service;
        const QStringList planner{"--server-base", service.base().resolve("").toString(), "--trust",
                                  service.folder() + "/certificate.pem"};
        // Goes round 16 times and keeps 15. Taking turns spreads a slow spell of the machine over
        // both programs.
        for (int launch = 0; launch <= Launches; ++launch) {
            const double app = firstFrame(program("planner"), planner, home.path());
            const double bare = firstFrame(program("bare-window"), {}, home.path());
            if (launch > 0) { // The first of each only warms the disk cache.
                appStarts.push_back(app);
                bareStarts.push_back(bare);
            }
        }
    }

    const Results bare = run(program("bare-window"), {"--measure", QString::number(RestMilliseconds)});
    // Apart, so that the frames of the slides are not drawn just after an idle spell.
    const Results tours = run(program("planner-bench"), {"--tours", QString::number(Rounds), "0"});
    // A separate single round that is used for its rest fields and its faults.
    const Results rests = run(program("planner-bench"), {"--tours", "1", QString::number(RestMilliseconds)});
    const Results board = run(program("planner-bench"), {"--board"});
    const Results schedule = run(program("planner-bench"), {"--schedule"});

    // The long run counts as the first of the three, since its watcher also records only the first
    // round.
    std::vector<Results> frameTours{tours};
    while (int(frameTours.size()) < FrameTours)
        frameTours.push_back(run(program("planner-bench"), {"--tours", "1", "0"}));

    // A screen's line: its number, its slowest frame, its frames at rest, whether it ticks at rest, its name.
    std::map<int, std::vector<double>> slowestFrames;
    for (const Results &frameTour : frameTours) {
        for (auto [line, end] = frameTour.equal_range("screen"); line != end; ++line) {
            const QStringList fields = line->second.split(' ');
            // The key is the frame's number, so the same screen from different runs lands in one
            // list.
            slowestFrames[fields.value(0).toInt()].push_back(fields.value(1).toDouble());
        }
    }
    std::map<int, std::pair<int, bool>> rested;
    for (auto [line, end] = rests.equal_range("screen"); line != end; ++line) {
        const QStringList fields = line->second.split(' ');
        // The third field is the frame count and the fourth is 1 if something was still running.
        rested[fields.value(0).toInt()] = {fields.value(2).toInt(), fields.value(3) == "1"};
    }
    int restFrames = 0;
    std::vector<std::tuple<QString, double, int, bool>> screens;
    for (auto [line, end] = tours.equal_range("screen"); line != end; ++line) {
        const QStringList fields = line->second.split(' ');
        const QString name = fields.mid(4).join(' ');
        // A screen that the rest run did not measure gets -1 and shows as "-" in the second table.
        const auto [atRest, ticking] =
            rested.contains(fields.value(0).toInt()) ? rested[fields.value(0).toInt()] : std::pair{-1, false};
        // The -1 of an unmeasured screen adds nothing. A running slide or fade adds one even if no
        // frame was drawn, so the row at rest can be ok only when neither happened.
        if (name != "tutor menu")
            restFrames += std::max(atRest, 0) + (ticking ? 1 : 0);
        // Times of 6, 9 and 7 ms give 7, so one disturbed run does not decide.
        screens.emplace_back(name, median(slowestFrames[fields.value(0).toInt()]), atRest, ticking);
    }
    // Stays -1 if no screen was reported, and the row below then reads "over".
    double slowestScreen = -1;
    for (const auto &screen : screens)
        slowestScreen = std::max(slowestScreen, std::get<1>(screen));

    const double bareSlide = number(bare, "slide-median");
    std::cout << '\n'
              << "| what                                                       |      measured |          "
                 "bare | ratio "
                 "| limit | ok   |\n"
              << "|------------------------------------------------------------|---------------|-------------"
                 "--|-------"
                 "|-------|------|\n";
    print({"start to the first frame of the sign-in screen", "ms", median(appStarts), median(bareStarts), 2});
    print({"peak memory after visiting every screen", "MiB", number(tours, "peak-kib") / 1024,
           number(bare, "peak-kib") / 1024, 3});
    // The app is compared with itself here: the second round stands in the bare column, and 100
    // MiB there would allow 105 after the last.
    print({"memory after 20 tours (bare: after 2)", "MiB", number(tours, "rss-kib-20") / 1024,
           number(tours, "rss-kib-2") / 1024, 1.05});
    print({"median frame while each screen slides in (bare: its slide)", "ms", number(tours, "slide-median"),
           bareSlide, 12});
    // Also a comparison of the app with itself, so the ratio shows what the strokes on the board
    // add.
    print({"pointer move on 2,000 strokes (bare: on an empty board)", "ms", number(board, "board-full"),
           number(board, "board-empty"), 1.5});
    print({"a frame that paints one schedule cell (bare: its slide)", "ms", number(schedule, "cell-median"),
           bareSlide, 2});
    // Printed apart from print() because the limit is a time and not a ratio; the bare value is
    // shown but does not decide.
    std::printf("| %-58s | %9.2f ms  | %9.2f ms  |        | %5.2f | %-4s |\n",
                "slowest frame of a screen, first visit incl. (bare: slide)", slowestScreen,
                number(bare, "slide-slowest"), FrameBudget,
                slowestScreen >= 0 && slowestScreen <= FrameBudget ? "ok" : "over");
    // The limit is a count of 0, and the bare window's own frames are again only shown.
    std::printf("| %-58s | %9d     | %9d     |        |     0 | %-4s |\n",
                "frames drawn in 5 s at rest, all screens but the tutor menu", restFrames,
                int(number(bare, "rest-frames")), restFrames == 0 ? "ok" : "over");

    std::cout
        << "\nThe slowest frame of each screen, first visit included, beside the 8.3 ms of a 120 Hz display, "
           "and the frames it drew in 5 s at rest:\n\n"
        << "| screen             | slowest frame | 120 Hz  | ok   | at rest |\n"
        << "|--------------------|---------------|---------|------|---------|\n";
    for (const auto &[name, slowest, atRest, ticking] : screens) {
        // The byte arrays behind the name and the last column are temporaries that last until the
        // call ends, so their pointers must not be stored beforehand.
        std::printf("| %-18s | %10.2f ms | %4.1f ms | %-4s | %7s |\n", name.toUtf8().constData(), slowest,
                    FrameBudget, slowest <= FrameBudget ? "ok" : "over",
                    atRest < 0 ? "-"
                               : (QString::number(atRest) + (ticking ? " +tick" : "")).toUtf8().constData());
    }

    // Several numbers in this text are typed in, such as 400 moves, 60 cells and 30 frames a
    // slide. They must be kept in step with the loops that do the measuring.
    std::cout
        << "\nHow it was measured:\n"
           "- Start: from starting the process to its first frame, as Qt Quick's render loop logs it; the "
           "release planner against the local service, and the bare window, each "
        << Launches
        << " times by turns after one warm-up each; medians.\n"
           "- Memory: peak (VmHWM) and resident (VmRSS) memory of the process that walks the tours of the "
           "journeys by taps in the real window against the real local service; the bare window's peak after "
           "its slides.\n"
           "- Frames: drawn on demand when the platform would ask for one, timed from the request to the "
           "flush "
           "to the window. On the tours (a stepped clock of 100 ms steps) a frame is drawn after every step "
           "in "
           "which something moved; the slides are those in which something moved sideways or up and down. "
           "The bare window slides one full rectangle under a scrim, "
        << 30 << " frames a slide. A screen's slowest frame is the median of its slowest in " << FrameTours
        << " tours.\n"
           "- Board: a pointer move and the frame that shows it, median of 400, on an empty board and on one "
           "with "
        << number(board, "board-strokes")
        << " strokes.\n"
           "- Schedule: the frame after a tap has painted one cell, median of 60 cells.\n"
           "- At rest: on a tour of its own, before the first tap on each screen, the app's event loop runs "
           "for 5 s of wall time and the frames that the window draws are counted; \"+tick\" marks a slide "
           "or fade still running.\n";
    int faults = int(number(rests, "faults") + number(board, "faults") + number(schedule, "faults"));
    // The long run is in this list, so its faults are added here and not above.
    for (const Results &frameTour : frameTours)
        faults += int(number(frameTour, "faults"));
    if (faults != 0)
        std::cout << "\nThe runs met " << faults << " faults or warnings; see above.\n";
    // The exit status follows the faults alone; a row marked "over" does not change it.
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the application object, which reads the platform from the environment
    // when it is made.
    useSoftwareRendererOffscreen();
    // Takes GoogleTest's own flags out of the arguments before Qt and the checks below read them.
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // An argument that is absent reads as an empty string, and as 0 once converted, so leaving out
    // the rest time means no waits. Without a known option the whole benchmark runs.
    if (arguments.value(1) == "--tours")
        return runTours(arguments.value(2).toInt(), arguments.value(3).toInt());
    if (arguments.value(1) == "--board")
        return runBoard();
    if (arguments.value(1) == "--schedule")
        return runSchedule();
    return benchmark();
}
