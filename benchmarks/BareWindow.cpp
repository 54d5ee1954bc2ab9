// The yardstick for the app: a bare 480 by 800 Qt Quick window.
//
//   bare-window             shows the window until it is ended
//   bare-window --measure   prints the frames of slides, the memory and the frames drawn at rest, and ends

#include "Meter.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>

#include <iostream>

namespace {

constexpr int SlideFrames = 30;
constexpr int Slides = 20;

int measure(QQuickView &view)
{
    FrameMeter meter(view);
    while (meter.framesDrawn() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    meter.framesWhileIdle(200);

    std::vector<double> frames;
    QQuickItem *root = view.rootObject();
    for (int slide = 0; slide < Slides; ++slide) {
        for (int step = 1; step <= SlideFrames; ++step) {
            root->setProperty("offset", root->width() * (SlideFrames - step) / SlideFrames);
            frames.push_back(meter.draw());
        }
        root->setProperty("offset", root->width());
        meter.draw();
    }
    meter.framesWhileIdle(200);
    const int atRest = meter.framesWhileIdle(QCoreApplication::arguments().value(2).toInt());
    std::cout << "slide-median " << median(frames) << '\n'
              << "slide-slowest " << *std::max_element(frames.begin(), frames.end()) << '\n'
              << "peak-kib " << peakResidentKiB() << '\n'
              << "rest-frames " << atRest << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    useSoftwareRendererOffscreen();
    const QGuiApplication application(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(480, 800);
    view.setSource(QUrl("qrc:/bench/BareWindow.qml"));
    if (view.status() != QQuickView::Ready)
        return EXIT_FAILURE;

    view.show();
    return QCoreApplication::arguments().contains("--measure") ? measure(view) : QGuiApplication::exec();
}
