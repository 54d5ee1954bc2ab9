#include "Tours.h"
#include "service/Endpoints.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest-spi.h>

namespace {

/// The screens that the tour has not shown, by class.
QStringList screensMissed(StudentApp &app)
{
    QStringList missed;
    for (const QVariant &each : app->stage().screens()) {
        const Screen *screen = each.value<Screen *>();
        if (!app.framesReached().contains(screen->frame()))
            missed.append(screen->metaObject()->className());
    }
    return missed;
}

/// The service's endpoints that the app has not asked for.
QStringList endpointsMissed(const StudentApp &app)
{
    QStringList missed;
    for (const QString &path : school::allEndpoints(std::chrono::milliseconds(0)).posts.keys()) {
        if (!app.pathsUsed().contains(path.toUtf8()))
            missed.append(path);
    }
    missed.sort();
    return missed;
}

TEST_F(Journey, TheTourReachesEveryScreenAndUsesEveryEndpoint)
{
    app.signIn();
    for (const Tour &tour : AllTours) {
        SCOPED_TRACE(tour.name);
        tour.walk(app);
        ASSERT_EQ(app->frame(), Frame::SubjectList);
    }
    EXPECT_EQ(screensMissed(app), QStringList());
    EXPECT_EQ(endpointsMissed(app), QStringList());
}

/// Runs a binding that names nothing, in an engine of its own.
void warnFromQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { width: noSuchValue }", QUrl("qrc:/Faulty.qml"));
    const std::unique_ptr<QObject> item(component.create());
}

TEST(Warnings, FailTheTestThatPrintsThem)
{
    EXPECT_NONFATAL_FAILURE(qWarning("Something is amiss"), "Qt warned: Something is amiss");
    EXPECT_NONFATAL_FAILURE(warnFromQml(), "noSuchValue is not defined");
}

} // namespace
