/*
 * Works the protractor, ruler and compass by dragging their handles, and checks where the handles
 * end up and what ink is left. A visible instrument is part of the saved picture, so tests that
 * look for ink hide it first or sample points clear of it. The last test lays handles on top of
 * each other and sees which one a drag moves.
 */
#include "BoardTest.h"

#include <QtMath>

class InstrumentsTest : public BoardTest
{
protected:
    /// Where a handle's middle is, on the board.
    QPointF handle(const QString &path) { return placeOf(path); }

    // The board's y grows downwards, so 90 degrees is straight below the centre and growing angles
    // run clockwise.
    static QPointF polar(QPointF centre, qreal radius, qreal degrees)
    {
        return centre + radius * QPointF(qCos(qDegreesToRadians(degrees)), qSin(qDegreesToRadians(degrees)));
    }

    // Where the middle of the compass lies when it is first shown.
    static constexpr QPointF Centre{157.6, 407.65};
};

TEST_F(InstrumentsTest, TheProtractorTurnsAndMovesByItsHandles)
{
    const QImage empty = board().picture();
    app.tap("revealprotractor");
    app.savePicture("board-protractor");
    EXPECT_NE(board().picture(), empty);
    EXPECT_NE(colourAt(238, 297), White);

    // The move handle starts at (238, 334), 37 below this pivot. A clockwise turn of 280 degrees
    // takes that offset (0, 37) to about (36.4, 6.4).
    const QPointF pivot(238, 297);
    // Straight below the pivot each rotate handle points down, which is 80 and 280 degrees.
    for (const QString rotate : {"protractorrotate", "protractorrotate2"}) {
        dragHandle("protractor." + rotate, {pivot + QPointF(0, 150)});
        const QPointF turned = handle("protractor." + rotate) - pivot;
        EXPECT_NEAR(turned.x(), 0, 1) << rotate.toStdString();
        // The check on x would also pass with the handle straight above the pivot; this one rules
        // that out.
        EXPECT_GT(turned.y(), 50) << rotate.toStdString();
    }
    // Turned by 280 degrees, the move handle lies 37 to the right of the pivot.
    EXPECT_NEAR(handle("protractor.protractormove").x(), pivot.x() + 37 * qSin(qDegreesToRadians(80.0)), 1);

    // The move handle ends under the pointer; the turn stays.
    dragHandle("protractor.protractormove", {{100, 500}, {120, 520}});
    EXPECT_NEAR(handle("protractor.protractormove").x(), 120, 1);
    EXPECT_NEAR(handle("protractor.protractormove").y(), 520, 1);
    EXPECT_EQ(inked(), inkedIn(board().picture())) << "no stroke";
    app.tap("cleargraphics");

    // Hidden, it is off the picture; shown again, it is back at the start.
    app.tap("revealprotractor");
    EXPECT_FALSE(app.shows("protractor"));
    EXPECT_EQ(board().picture(), empty);
    app.tap("revealprotractor");
    EXPECT_NEAR(handle("protractor.protractormove").x(), 238, 1);
    EXPECT_NEAR(handle("protractor.protractormove").y(), 334, 1);
}

TEST_F(InstrumentsTest, TheRulerMovesByItsHandleAndTurns)
{
    app.tap("revealruler");
    app.savePicture("board-ruler");
    const QPointF grip = handle("ruler.rulermove");
    EXPECT_NEAR(grip.x(), 240, 1);
    EXPECT_NEAR(grip.y(), 548.8, 1);

    // The handle follows the pointer's whole path, so the end point alone counts: 240 + 20 = 260
    // and 548.8 - 30 = 518.8.
    dragHandle("ruler.rulermove", {grip + QPointF(10, 10), grip + QPointF(20, -30)});
    EXPECT_NEAR(handle("ruler.rulermove").x(), 260, 1);
    EXPECT_NEAR(handle("ruler.rulermove").y(), 518.8, 1);

    // The turn handle points from the pivot at the pointer.
    const QPointF pivot(50, 440);
    dragHandle("ruler.rulerrotate", {pivot + QPointF(100, -100)});
    const QPointF turned = handle("ruler.rulerrotate") - pivot;
    // The pointer is 100 right of the pivot and 100 above it, so x and -y must be equal.
    EXPECT_NEAR(turned.x(), -turned.y(), 1);
    // The pointer sets the direction but not the distance: the handle ends up further out than the
    // pointer.
    EXPECT_GT(turned.x(), 100);

    // A press away from its handles draws.
    draw({{100, 580}, {100, 620}});
    EXPECT_EQ(colourAt(100, 600), Black);
}

TEST_F(InstrumentsTest, TheCompassDrawsAnArcTwiceTheHingeOut)
{
    app.tap("compassreveal");
    app.savePicture("board-compass");
    // The hinge handle sits half as far out as the arc: 2 * 80.46 is about 160.91, the radius
    // checked below.
    EXPECT_NEAR(QLineF(Centre, handle("compassdraw")).length(), 80.46, 0.5);
    EXPECT_NEAR(QLineF(Centre, handle("moved")).length(), 161.30, 0.5);

    chooseColour("colorRed");
    // The pointer sweeps at 60 from the centre, not at the hinge's 80.46, and the arc must still
    // come out at its full radius.
    QList<QPointF> sweep;
    for (int degrees = 0; degrees <= 90; degrees += 5)
        sweep.append(polar(Centre, 60, degrees));
    dragHandle("compassdraw", sweep);
    app.savePicture("board-compass-arc");

    for (const qreal degrees : {20.0, 45.0, 70.0}) {
        const QPointF onArc = polar(Centre, 160.91, degrees);
        EXPECT_EQ(colourAt(int(onArc.x()), int(onArc.y())), Red) << degrees;
        // A point 11 inside the arc stays white: the sweep leaves a line, not a filled sector.
        const QPointF inside = polar(Centre, 150, degrees);
        EXPECT_EQ(colourAt(int(inside.x()), int(inside.y())), White) << degrees;
    }
    // The guide line runs down to the pencil, and goes with the compass.
    EXPECT_NEAR(handle("moved").y(), Centre.y() + 160.91, 1);
    // This point is just under the centre, on the guide line. It turns white once the compass is
    // hidden, so the line is not ink.
    EXPECT_EQ(colourAt(158, 445), Black);
    app.tap("compassreveal");
    EXPECT_EQ(colourAt(158, 445), White);

    // The arc begins with a cross on the centre, and undo takes both.
    EXPECT_EQ(colourAt(160, 407), Red);
    // The two samples lie about 2.4 to the right of the centre and 2.4 below it, one on each arm
    // of the cross.
    EXPECT_EQ(colourAt(157, 410), Red);
    app.tap("cleargraphics");
    EXPECT_EQ(inked(), QRect());
}

TEST_F(InstrumentsTest, AQuickSweepOfTheHingeDrawsAChordForEachMove)
{
    for (const auto pointer : {AppDriver::Pointer::Mouse, AppDriver::Pointer::Finger}) {
        SCOPED_TRACE(int(pointer));
        app.usePointer(pointer);
        app.tap("compassreveal");
        // dragQuickly takes window points, so Origin is added here rather than by draw.
        QList<QPointF> sweep{app.centre("compassdraw")};
        for (int degrees = 0; degrees <= 90; degrees += 5)
            sweep.append(polar(Centre, 60, degrees) + Origin);
        app.dragQuickly(sweep);
        app.settle();
        // With a chord for each 5 degrees the ink strays at most about 0.15 from the arc. A single
        // chord over the 90 degrees would pass some 47 inside it at 45 degrees.
        for (const qreal degrees : {20.0, 45.0, 70.0}) {
            const QPointF onArc = polar(Centre, 160.91, degrees);
            EXPECT_NE(app.colourAt(onArc + Origin).rgb(), White) << degrees;
        }
        // Undo and hiding leave the second pointer a board without ink.
        app.tap("cleargraphics");
        app.tap("compassreveal");
    }
}

TEST_F(InstrumentsTest, TheCompassMovesWholeAndItsPencilSetsTheRadius)
{
    app.tap("compassreveal");
    // The drag passes through a point 5 off the start, and the centre must follow the pointer to
    // its last place.
    dragHandle("compassmove", {Centre + QPointF(5, 5), Centre + QPointF(-50, 100)});
    const QPointF centre = Centre + QPointF(-50, 100);
    EXPECT_NEAR(QLineF(centre, handle("moved")).length(), 161.30, 1);
    // The pencil starts level with the centre, half a point lower, and a move must not turn it.
    EXPECT_NEAR(handle("moved").y(), centre.y() + 0.5, 1) << "the direction stays";

    dragHandle("moved", {centre + QPointF(0, -100)});
    // The pencil is now 100 above the centre, so the hinge is at half of that.
    EXPECT_NEAR(handle("compassdraw").y(), centre.y() - 50, 1);

    // Neither drag drew a stroke.
    app.tap("compassreveal");
    // Read after the compass is hidden, as its own art would count as ink.
    EXPECT_EQ(inked(), QRect());
}

TEST_F(InstrumentsTest, InTextModeHandlesOpenNoBoxAndTheHingeStillDraws)
{
    app.tap("compassreveal");
    choosePen("textbutton");
    dragHandle("compassmove", {Centre + QPointF(0, 20)});
    EXPECT_FALSE(app.shows("textentry"));
    const QPointF centre = Centre + QPointF(0, 20);
    // The hinge draws its arc although the text tool is chosen; the tap after it, clear of the
    // compass, opens the box.
    dragHandle("compassdraw", {polar(centre, 60, 30), polar(centre, 60, 60)});
    draw({{200, 150}});
    EXPECT_TRUE(app.shows("textentry"));
    app.tap("compassreveal");
    // A point on the upper arm of the cross that begins the arc, read with the compass hidden so
    // that the black is ink.
    EXPECT_EQ(colourAt(int(centre.x()), int(centre.y()) - 4), Black);
}

TEST_F(InstrumentsTest, DrawingOffLeavesTheInstrumentsStill)
{
    app.tap("revealruler");
    const QPointF grip = handle("ruler.rulermove");
    board().setDrawingOn(false);
    dragHandle("ruler.rulermove", {grip + QPointF(40, 40)});
    draw({{50, 50}, {200, 50}});
    // Switched back on before the checks, so a drag or stroke that had merely been put off would
    // show up.
    board().setDrawingOn(true);
    EXPECT_EQ(handle("ruler.rulermove"), grip);
    EXPECT_EQ(colourAt(100, 50), White);
}

TEST_F(InstrumentsTest, TheRulerOrProtractorShownLastLiesOnTopUntilTheNextStrokeOrPhoto)
{
    const auto isAt = [this](const QString &handle, QPointF place) {
        // Within one point counts as there, as a drag may land a fraction off.
        return QLineF(placeOf(handle), place).length() < 1;
    };
    // Puts a handle where another one is, with a drag from its middle.
    const auto moveOnto = [&](const QString &handle, const QString &target) {
        // A failed ASSERT in a lambda leaves the lambda, not the test.
        dragHandle(handle, {placeOf(target)});
        ASSERT_TRUE(isAt(handle, placeOf(target)));
    };
    // Drags whatever handle lies on top at a handle's place.
    const auto grabAt = [this](const QString &handle, QPointF to) { dragHandle(handle, {to}); };
    const QPointF away(238, 250);

    app.tap("revealruler");
    app.tap("revealprotractor");
    // The ruler is moved while its handle is still clear of the protractor, and moving it does not
    // raise it: the next drag from the shared place takes the protractor.
    moveOnto("ruler.rulermove", "protractor.protractormove");
    app.savePicture("board-ruler-under-protractor");
    grabAt("protractor.protractormove", away);
    EXPECT_TRUE(isAt("protractor.protractormove", away)) << "shown last, the protractor is on top";

    // Two taps hide the ruler and show it again, which makes it the one shown last.
    app.tap("revealruler");
    app.tap("revealruler");
    moveOnto("ruler.rulermove", "protractor.protractormove");
    grabAt("ruler.rulermove", {238, 500});
    EXPECT_TRUE(isAt("ruler.rulermove", {238, 500})) << "shown again, the ruler is on top";
    EXPECT_TRUE(isAt("protractor.protractormove", away));

    app.tap("revealprotractor");
    app.tap("revealprotractor");
    moveOnto("ruler.rulermove", "protractor.protractormove");
    // The stroke runs near the bottom edge, clear of both handles. Without it the protractor, just
    // shown again, would take the drag as in the first case.
    draw({{40, 640}, {80, 640}});
    grabAt("ruler.rulermove", away);
    EXPECT_TRUE(isAt("ruler.rulermove", away)) << "a stroke puts the ruler over the protractor again";

    app.tap("revealprotractor");
    app.tap("revealprotractor");
    moveOnto("ruler.rulermove", "protractor.protractormove");
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    // The photo must be on offer before the tap that asks for it.
    device.photoLibrary.offer(photo);
    app.tap("cameraroll");
    grabAt("ruler.rulermove", away);
    EXPECT_TRUE(isAt("ruler.rulermove", away)) << "so does a photo";

    // A compass comes on top while it is worked.
    app.tap("compassreveal");
    app.tap("revealruler");
    app.tap("revealruler");
    moveOnto("ruler.rulermove", "moved");
    // Kept now, because the compass is moved by a point before this place is used again.
    const QPointF pencil = placeOf("moved");
    dragHandle("compassmove", {placeOf("compassmove") + QPointF(0, 1)});
    dragHandle("ruler.rulermove", {pencil + QPointF(0, 1)});
    // The ruler's handle lies all but on the pencil's here, so the one that moves tells which is
    // on top.
    grabAt("moved", pencil + QPointF(0, 40));
    EXPECT_TRUE(isAt("moved", pencil + QPointF(0, 40)));
}
