/*
 * Checks when BetweenFrames lets asynchronous QML loaders finish: not before the window's first
 * frame, unless a loader is switched to synchronous. One component with two loaders shows both
 * cases in a single run.
 */
#include "app/StageWindow.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

TEST(BetweenFrames, MakesWhatALoaderMakesAsynchronouslyOnlyOnceTheFirstFrameIsOutOrItIsWanted)
{
    QQmlEngine engine;
    QQuickWindow window;
    BetweenFrames incubation(window);
    // Set before the component is created, since the engine hands its asynchronous work to the
    // controller it has at that time.
    engine.setIncubationController(&incubation);
    QQmlComponent art(&engine);
    // The first loader stays asynchronous throughout; the second turns synchronous once "wanted"
    // is true.
    art.setData(R"(
        import QtQuick
        Item {
            property bool wanted
            Loader {
                asynchronous: true
                sourceComponent: Item {}
            }
            Loader {
                asynchronous: !parent.wanted
                sourceComponent: Item {}
            }
        })",
                {});
    const std::unique_ptr<QObject> root(art.create());
    ASSERT_TRUE(root) << art.errorString().toStdString();
    qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
    const QList<QQuickItem *> loaders = qobject_cast<QQuickItem *>(root.get())->childItems();
    const auto made = [&](int loader) {
        return loaders[loader]->property("item").value<QQuickItem *>() != nullptr;
    };

    // The event loop runs while the window is still hidden, so work done too early would have time
    // to show up.
    QTest::qWait(100);
    EXPECT_FALSE(made(0)) << "Made before the first frame";
    // Turning asynchronous off makes the second loader finish within this call, so no wait is
    // needed before the check.
    root->setProperty("wanted", true);
    EXPECT_TRUE(made(1)) << "Not made at once when wanted";

    window.resize(100, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return made(0); })) << "Not made after the first frame";
}
