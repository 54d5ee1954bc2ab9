#include "StageWindow.h"

#include "AppStage.h"
#include "toolkit/Fonts.h"

#include <QGuiApplication>
#include <QStyleHints>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const QUrl StageArt("qrc:/qt/qml/Planner/App/StageView.qml");

// Short beside a frame of a 120 Hz display, so that a tap or a slide is not held up.
constexpr int SpellMilliseconds = 3;

/// Fonts added after a window is made would have it lay out all its text twice before its first frame. The
/// art of the screen on show compiles meanwhile.
QQmlEngine *compiledOnceFontsAreLoaded(StageEngine &engine, const AppStage &stage)
{
    for (const QVariant &screen : stage.screens()) {
        if (const auto *shown = screen.value<Screen *>(); shown->isCurrent())
            engine.compile(shown->art());
    }
    loadFonts();
    return &engine;
}

} // namespace

StageEngine::StageEngine()
{
    addImportPath(":/qt/qml");
    compile(StageArt);
}

void StageEngine::compile(const QUrl &art)
{
    m_compiling.push_back(std::make_unique<QQmlComponent>(this, art, QQmlComponent::Asynchronous));
}

BetweenFrames::BetweenFrames(QQuickWindow &window)
{
    m_spell.setSingleShot(true);
    m_spell.callOnTimeout([this] { incubateSpell(); });
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &m_spell,
        [this] {
            m_drawn = true;
            incubateSpell();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void BetweenFrames::incubatingObjectCountChanged(int count)
{
    if (count > 0 && m_drawn)
        m_spell.start();
}

void BetweenFrames::incubateSpell()
{
    incubateFor(SpellMilliseconds);
    if (incubatingObjectCount() > 0)
        m_spell.start();
}

StageWindow::StageWindow(AppStage &stage, StageEngine &artEngine)
    : QQuickView(compiledOnceFontsAreLoaded(artEngine, stage), nullptr)
{
#ifdef __GLIBC__
    // Pictures and pixmaps go back to the system when they are freed. Otherwise glibc soon raises the size
    // at which it does so, and the large blocks that they leave in the heap make the memory creep up with
    // every visit.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // A blinking cursor would keep the window drawing while nothing happens.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    setTitle(QCoreApplication::translate("StageWindow", "Student Planner"));
    setResizeMode(SizeRootObjectToView);
    engine()->setIncubationController(&m_incubation);
    setInitialProperties({{"stage", QVariant::fromValue(&stage)}});
    setSource(StageArt);
}
