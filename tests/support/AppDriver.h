#pragma once

#include "Fakes.h"
#include "Printers.h"
#include "app/AppStage.h"
#include "app/StageWindow.h"

#include <QTest>

/// Runs the app in its real window, offscreen and on a stepped clock, and works it as a student would.
///
/// A control is named by a path of object names, each somewhere below the one before:
/// "loginmovie.loginbutton". Reading or touching a control that is not in view fails the test.
///
/// The window is the stage's size, unless PLANNER_WINDOW gives another and a pixel density: 800x1280@2,
/// 320x533. It is worked with the mouse, or with a finger where PLANNER_INPUT is "touch".
class AppDriver
{
public:
    using AddScreens = std::function<void(AppStage &)>;
    enum class Pointer { Mouse, Finger };

    AppDriver(Platform platform, const AddScreens &addScreens);
    ~AppDriver();

    AppStage &stage() { return m_stage; }
    QQuickWindow &window() { return *m_window; }
    Frame frame() const { return m_stage.frame(); }

    /// For a real network: `wait` blocks until the answers that are on their way have been handled.
    void setNetworkWait(std::function<void()> wait) { m_waitForNetwork = std::move(wait); }
    /// Lets time pass, with the replies that come meanwhile.
    void advance(std::chrono::milliseconds time);
    /// Lets time pass until nothing moves, or for ten seconds if something never stops.
    void settle();

    /// Taps the middle of a control, hitting whatever lies on top there, and settles. A control whose middle
    /// is off the stage fails the test instead.
    void tap(const QString &path);
    /// The same with no time passing after it, for what happens during a slide.
    void tapAndFreeze(const QString &path);
    /// Taps a text field and types over what it holds.
    void type(const QString &path, const QString &text);
    /// Types into whatever has the keyboard.
    void typeKeys(const QString &text);
    /// Gives whatever has the keyboard a text all at once, as a phone's keyboard gives a word or a paste.
    void commitText(const QString &text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Raw gestures, in stage units. No time passes, so that taps by finger come as quickly as a phone could
    /// take them for a double tap. A finger other than the first is one more on the screen while the first is
    /// down.
    void usePointer(Pointer pointer) { m_pointer = pointer; }
    enum class DoubleTaps { ThisMachine, Phone };
    /// How near a quick second tap by finger must land to the first for Qt to make a double tap of the two:
    /// by this machine's measure a few units, by a phone's a finger's breadth and more. A driver starts with
    /// this machine's.
    void measureDoubleTapsAs(DoubleTaps measure);
    /// The mouse, unless PLANNER_INPUT says "touch".
    static Pointer defaultPointer();
    Pointer pointer() const { return m_pointer; }
    void press(QPointF point, int finger = 0);
    void moveTo(QPointF point, int finger = 0);
    void release(QPointF point, int finger = 0);
    void drag(const QList<QPointF> &points);
    /// The same with every move sent before the window draws another frame, as a quick hand moves.
    void dragQuickly(const QList<QPointF> &points);
    /// A drag in a straight line, reported every few units on the way as a finger or a mouse reports it.
    void swipe(QPointF from, QPointF to);

    bool shows(const QString &path);
    /// Whether the control's middle is on the stage and a press there would reach it.
    bool canTap(const QString &path);
    QString text(const QString &path);
    /// Whether a text shows less than the whole: elided, or with lines left out.
    bool isCut(const QString &path);
    /// The look of a clip.
    int look(const QString &path);
    /// In stage units.
    QRectF bounds(const QString &path);
    QPointF centre(const QString &path) { return bounds(path).center(); }
    /// Null if the control is not in view.
    QQuickItem *find(const QString &path);
    /// Whether the dimming layer is keeping taps from the screen.
    bool isDimmed() const { return m_stage.overlay.fadedbackground.takesTaps(); }

    /// One pixel to each of the window's logical pixels.
    QImage grab();
    /// What is drawn at a point of the stage, at any size of window.
    QColor colourAt(QPointF point) { return grab().pixelColor(toWindow(point)); }
    /// Writes `name`.png into the folder that PLANNER_PICTURES names, if it is set. Where the stage does not
    /// fill the window, it fails the test if anything shows beside the stage.
    void savePicture(const QString &name);

private:
    void handleEvents();
    QQuickItem *stageItem() const;
    QQuickItem *require(const QString &path);
    QPoint toWindow(QPointF point) const;
    /// Without `handleEvents` nothing that waits, such as a frame, runs before the next touch.
    void touch(int finger, QEventPoint::State state, QPointF point, bool handleEvents = true);

    SteppedClock m_clock;
    StageEngine m_engine; // Made first, as the app makes it.
    AppStage m_stage;
    std::unique_ptr<StageWindow> m_window;
    std::function<void()> m_waitForNetwork;
    Pointer m_pointer = defaultPointer();
    std::optional<QTest::QTouchEventSequence> m_touches;
    QList<int> m_fingersDown;
};
