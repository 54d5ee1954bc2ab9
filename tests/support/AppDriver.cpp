#include "AppDriver.h"

#include <cmath>

#include <QDir>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {

constexpr auto Step = 100ms;
constexpr auto LongestSettling = 10s;

QPointingDevice *touchScreen()
{
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

bool isDrawn(const QQuickItem &item)
{
    return item.isVisible() && item.opacity() > 0;
}

/// Does the layout that Qt Quick would otherwise leave until the next frame.
void layOut(QQuickItem &item)
{
    if (!item.isVisible())
        return;
    for (QQuickItem *child : item.childItems())
        layOut(*child);
    if (item.inherits("QQuickBasePositioner"))
        item.ensurePolished();
}

/// The drawn items below `parent` that the names lead to, the nearest of each name first.
void collect(const QQuickItem &parent, const QStringList &names, QList<QQuickItem *> &found)
{
    QList<QQuickItem *> queue = parent.childItems();
    while (!queue.isEmpty()) {
        QQuickItem *const item = queue.takeFirst();
        if (!isDrawn(*item))
            continue;
        if (item->objectName() == names.first()) {
            if (names.size() == 1)
                found.append(item);
            else
                collect(*item, names.mid(1), found);
        }
        queue += item->childItems();
    }
}

/// Rounded to a thousandth of a unit, so that a scaled window gives the same bounds as one at the stage's own
/// size.
QRectF boundsIn(const QQuickItem &stage, const QQuickItem &item)
{
    const QRectF exact = item.mapRectToItem(&stage, {0, 0, item.width(), item.height()});
    const auto round = [](qreal value) { return std::round(value * 1000) / 1000; };
    return QRectF(QPointF(round(exact.left()), round(exact.top())),
                  QPointF(round(exact.right()), round(exact.bottom())));
}

struct WindowShape
{
    QSize size;
    QByteArray density;
};

/// PLANNER_WINDOW, such as 800x1280@2 for a tablet or 320x533 for a small phone, runs the window at that size
/// in logical pixels and at that many device pixels to each. Without it the window is the stage's size at
/// one.
std::optional<WindowShape> windowShape()
{
    const QString wanted = qEnvironmentVariable("PLANNER_WINDOW");
    if (wanted.isEmpty())
        return std::nullopt;
    static const QRegularExpression form(R"(^(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?$)");
    const QRegularExpressionMatch match = form.match(wanted);
    if (!match.hasMatch())
        throw std::invalid_argument("PLANNER_WINDOW is not of the form 800x1280@2: " + wanted.toStdString());
    return WindowShape{{match.captured(1).toInt(), match.captured(2).toInt()},
                       match.hasCaptured(3) ? match.captured(3).toLatin1() : "1"};
}

// Qt reads the density only as the application starts, which is before any test.
[[maybe_unused]] const bool densityIsSet = [] {
    if (const std::optional<WindowShape> shape = windowShape())
        qputenv("QT_SCALE_FACTOR", shape->density);
    return true;
}();

} // namespace

AppDriver::AppDriver(Platform platform, const AddScreens &addScreens)
    : m_stage(std::move(platform), m_clock)
{
    addScreens(m_stage);
    m_window = std::make_unique<StageWindow>(m_stage, m_engine);
    if (m_window->status() != QQuickView::Ready)
        throw std::runtime_error("The stage did not load");
    if (const std::optional<WindowShape> shape = windowShape())
        m_window->resize(shape->size);
    m_window->show();
    m_touches.emplace(QTest::touchEvent(m_window.get(), touchScreen(), false));
    m_window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}

AppDriver::~AppDriver()
{
    QThreadPool::globalInstance()->waitForDone();
    measureDoubleTapsAs(DoubleTaps::ThisMachine);
}

void AppDriver::advance(std::chrono::milliseconds time)
{
    handleEvents();
    for (; time > 0ms; time -= Step) {
        m_clock.step(std::min(time, Step));
        handleEvents();
    }
}

void AppDriver::settle()
{
    handleEvents();
    for (auto passed = 0ms; m_clock.isTicking() && passed < LongestSettling; passed += Step)
        advance(Step);
}

void AppDriver::handleEvents()
{
    // One reply can lead to another request, or to work on another thread. Nothing here draws a frame.
    constexpr int LongestChain = 8;
    for (int round = 0; round < LongestChain; ++round) {
        if (m_waitForNetwork)
            m_waitForNetwork();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AppDriver::tap(const QString &path)
{
    tapAndFreeze(path);
    settle();
}

void AppDriver::tapAndFreeze(const QString &path)
{
    const QQuickItem *item = require(path);
    if (!item)
        return;
    // A tap beside the stage would land on what waits there out of sight, or on nothing.
    const QPointF middle = boundsIn(*stageItem(), *item).center();
    if (!stageItem()->boundingRect().contains(middle)) {
        ADD_FAILURE() << path << " has its middle off the stage, at " << middle.x() << ", " << middle.y()
                      << ": bring it into view before tapping it";
        return;
    }
    drag({middle});
}

void AppDriver::type(const QString &path, const QString &text)
{
    tapAndFreeze(path);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    typeKeys(text);
}

void AppDriver::typeKeys(const QString &text)
{
    for (const QChar character : text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, character.toUpper().unicode(), Qt::NoModifier, character);
            QCoreApplication::sendEvent(m_window.get(), &key);
        }
    }
}

void AppDriver::commitText(const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    if (QQuickItem *focused = m_window->activeFocusItem())
        QCoreApplication::sendEvent(focused, &commit);
}

void AppDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window.get(), key, modifiers);
}

void AppDriver::measureDoubleTapsAs(DoubleTaps measure)
{
    // A phone takes two taps a finger apart for a double tap, and a little more.
    if (measure == DoubleTaps::Phone)
        qputenv("QT_DBL_TAP_DIST", "100");
    else
        qunsetenv("QT_DBL_TAP_DIST");
}

AppDriver::Pointer AppDriver::defaultPointer()
{
    const QString wanted = qEnvironmentVariable("PLANNER_INPUT", "mouse");
    if (wanted == "mouse")
        return Pointer::Mouse;
    if (wanted == "touch")
        return Pointer::Finger;
    throw std::invalid_argument("PLANNER_INPUT is neither mouse nor touch: " + wanted.toStdString());
}

void AppDriver::press(QPointF point, int finger)
{
    if (m_pointer == Pointer::Finger)
        touch(finger, QEventPoint::Pressed, point);
    else
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, toWindow(point));
}

void AppDriver::moveTo(QPointF point, int finger)
{
    if (m_pointer == Pointer::Finger) {
        // A finger above the screen goes unseen.
        if (!m_fingersDown.contains(finger))
            return;
        touch(finger, QEventPoint::Updated, point);
        // Qt Quick keeps a finger's moves back until the next frame, and then hands on only the last.
        QSignalSpy frame(m_window.get(), &QQuickWindow::afterAnimating);
        m_window->update();
        EXPECT_TRUE(frame.wait(1000)) << "No frame came to hand the finger's move on";
    } else {
        QTest::mouseMove(m_window.get(), toWindow(point));
    }
}

void AppDriver::release(QPointF point, int finger)
{
    if (m_pointer == Pointer::Finger)
        touch(finger, QEventPoint::Released, point);
    else
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, toWindow(point));
}

/// As a touch screen tells it: every finger that is down comes in each event.
void AppDriver::touch(int finger, QEventPoint::State state, QPointF point, bool handleEvents)
{
    for (const int other : std::as_const(m_fingersDown)) {
        if (other != finger)
            m_touches->stationary(other);
    }
    const QPoint at = toWindow(point);
    if (state == QEventPoint::Pressed) {
        m_touches->press(finger, at);
        m_fingersDown.append(finger);
    } else if (state == QEventPoint::Released) {
        m_touches->release(finger, at);
        m_fingersDown.removeOne(finger);
    } else {
        m_touches->move(finger, at);
    }
    m_touches->commit(handleEvents);
}

void AppDriver::drag(const QList<QPointF> &points)
{
    press(points.first());
    for (const QPointF point : points.mid(1))
        moveTo(point);
    release(points.last());
}

void AppDriver::dragQuickly(const QList<QPointF> &points)
{
    press(points.first());
    for (const QPointF point : points.mid(1)) {
        if (m_pointer == Pointer::Finger)
            touch(0, QEventPoint::Updated, point, false);
        else
            QTest::mouseMove(m_window.get(), toWindow(point));
    }
    release(points.last());
}

void AppDriver::swipe(QPointF from, QPointF to)
{
    constexpr qreal Step = 10;
    const int steps = std::max(1, int(std::ceil(QLineF(from, to).length() / Step)));
    QList<QPointF> points;
    for (int step = 0; step <= steps; ++step)
        points.append(from + (to - from) * step / steps);
    drag(points);
}

bool AppDriver::shows(const QString &path)
{
    return find(path) != nullptr;
}

bool AppDriver::canTap(const QString &path)
{
    const QQuickItem *item = find(path);
    if (!item || !stageItem()->boundingRect().contains(centre(path)))
        return false;
    const QQuickItem *hit = PointerRouter::targetAt(m_window->contentItem(), toWindow(centre(path)));
    return hit && (hit == item || item->isAncestorOf(hit));
}

QString AppDriver::text(const QString &path)
{
    const QQuickItem *item = require(path);
    return item ? item->property("text").toString() : QString();
}

bool AppDriver::isCut(const QString &path)
{
    const QQuickItem *item = require(path);
    return item && item->property("truncated").toBool();
}

int AppDriver::look(const QString &path)
{
    const QQuickItem *item = require(path);
    return item ? item->property("look").toInt() : 0;
}

QRectF AppDriver::bounds(const QString &path)
{
    const QQuickItem *item = require(path);
    return item ? boundsIn(*stageItem(), *item) : QRectF();
}

QQuickItem *AppDriver::find(const QString &path)
{
    QQuickItem &stage = *stageItem();
    layOut(stage);
    QList<QQuickItem *> found;
    collect(stage, path.split(u'.'), found);
    for (QQuickItem *item : found) {
        // The margin gives an empty text, which has no width, something to intersect with.
        if (stage.boundingRect().intersects(boundsIn(stage, *item).adjusted(0, 0, 0.01, 0.01)))
            return item;
    }
    return nullptr;
}

QImage AppDriver::grab()
{
    const QImage picture = m_window->grabWindow();
    if (picture.size() == m_window->size())
        return picture;
    return picture.scaled(m_window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void AppDriver::savePicture(const QString &name)
{
    const QString folder = qEnvironmentVariable("PLANNER_PICTURES");
    // Beside a stage that does not fill the window lies the window's own colour, and nothing of the stage.
    const qreal density = m_window->effectiveDevicePixelRatio();
    const QRectF onScene = stageItem()->mapRectToScene(stageItem()->boundingRect());
    const QRect stage =
        QRectF(onScene.topLeft() * density, onScene.size() * density).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect whole(QPoint(), m_window->size() * density);
    const bool hasBars = !stage.contains(whole);
    if (folder.isEmpty() && !hasBars)
        return;
    const QImage picture = m_window->grabWindow();
    if (hasBars) {
        const QColor bar = picture.pixelColor(0, 0);
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                inked += !stage.contains(x, y) && picture.pixelColor(x, y) != bar;
        }
        EXPECT_EQ(inked, 0) << name << " shows something beside the stage";
    }
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + ".png")));
    }
}

QQuickItem *AppDriver::stageItem() const
{
    return m_window->rootObject()->childItems().first();
}

QQuickItem *AppDriver::require(const QString &path)
{
    QQuickItem *item = find(path);
    EXPECT_TRUE(item) << path << " is not in view";
    return item;
}

QPoint AppDriver::toWindow(QPointF point) const
{
    return stageItem()->mapToScene(point).toPoint();
}
