/*
 * Gives the board tests their gestures and their view of the result. Callers use the board's own
 * points; the helpers add Origin to reach the window, and take it off when they look up a handle.
 * Results are read both from the window and from the saved picture.
 */
#include "BoardTest.h"

BoardTest::BoardTest()
    : ScreenTest([](AppStage &stage) { stage.add<BoardHost>(); })
{
    arriveAt(Frame::RevisionHome);
}

void BoardTest::draw(QList<QPointF> points)
{
    // The list must not be empty; a single point makes a press and release on one spot.
    app.press(points.first() + Origin);
    for (const QPointF point : points.mid(1))
        app.moveTo(point + Origin);
    app.release(points.last() + Origin);
}

void BoardTest::dragHandle(const QString &handle, QList<QPointF> points)
{
    // The press lands on the handle's middle, so the given points are where the drag goes next.
    points.prepend(placeOf(handle));
    draw(points);
}

void BoardTest::choosePen(const QString &option)
{
    app.tap("thickness");
    app.tap("penoptions." + option);
}

void BoardTest::chooseColour(const QString &swatch)
{
    app.tap("pallettebutton");
    app.tap("pallette." + swatch);
}

QImage BoardTest::shown()
{
    return app.grab().copy({Origin.toPoint(), QSize(430, 666)}).convertToFormat(QImage::Format_RGB32);
}

QRgb BoardTest::colourAt(int x, int y)
{
    const QRgb saved = board().picture().pixel(x, y);
    const QRgb seen = shown().pixel(x, y);
    // A difference of up to 2 in each channel passes; the saved colour is the one returned.
    for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
        EXPECT_NEAR((QColor(seen).*channel)(), (QColor(saved).*channel)(), 2)
            << "The window and the picture differ at " << x << ", " << y;
    return saved;
}

QRect BoardTest::inkedIn(const QImage &picture)
{
    // A null rectangle united with a pixel is that pixel, so a blank picture gives QRect().
    QRect inked;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != White)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}
