#include "StageWindow.h"

#include "AppStage.h"
#include "toolkit/Fonts.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QStyleHints>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Fonts added after a window is made would have it lay out all its text twice before its first frame.
QWindow *noParentOnceFontsAreLoaded()
{
    loadFonts();
    return nullptr;
}

} // namespace

StageWindow::StageWindow(AppStage &stage)
    : QQuickView(noParentOnceFontsAreLoaded())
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
    engine()->addImportPath(":/qt/qml");
    setInitialProperties({{"stage", QVariant::fromValue(&stage)}});
    setSource(QUrl("qrc:/qt/qml/Planner/App/StageView.qml"));
}
