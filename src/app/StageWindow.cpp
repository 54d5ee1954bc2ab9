#include "StageWindow.h"

#include "AppStage.h"
#include "toolkit/Fonts.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QStyleHints>

StageWindow::StageWindow(AppStage &stage)
{
    loadFonts();
    // A blinking cursor would keep the window drawing while nothing happens.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    setTitle(QCoreApplication::translate("StageWindow", "Student Planner"));
    setResizeMode(SizeRootObjectToView);
    engine()->addImportPath(":/qt/qml");
    setInitialProperties({{"stage", QVariant::fromValue(&stage)}});
    setSource(QUrl("qrc:/qt/qml/Planner/App/StageView.qml"));
}
