/*
 * Draws with each kind of pen and checks the ink, the tools and what undo, clear, new paper and
 * recovery leave behind. A test picks a pen or colour, draws in board points, then reads single
 * pixels or the rectangle around all ink. The order of choices matters, since choosing a pen also
 * sets its colour. Several tests run once by mouse and once by finger and expect the same result.
 */
#include "BoardTest.h"

namespace {

// Yellow at half strength on white.
constexpr QRgb PaleYellow = 0xFFFFFF80;

} // namespace

TEST_F(BoardTest, AFreshBoardDrawsInThinBlack)
{
    draw({{50, 50}, {200, 50}});
    EXPECT_EQ(colourAt(100, 50), Black);
    // The ink covers x 49 to 200 and y 49 to 51. Later tests use this rectangle to recognise the
    // thin starting pen.
    EXPECT_EQ(inked(), QRect(49, 49, 152, 3));
}

TEST_F(BoardTest, MouseAndFingerDrawAlikeAndATapLeavesADot)
{
    for (const auto pointer : {AppDriver::Pointer::Mouse, AppDriver::Pointer::Finger}) {
        // Each pointer gets a clean board, as inked() takes in everything drawn so far.
        board().startNewDrawing();
        app.usePointer(pointer);
        draw({{100, 100}, {140, 130}, {180, 100}, {220, 130}});
        // (120, 115) and (200, 115) are the middles of the first and third legs, so a stroke that
        // cut the corners would miss them.
        EXPECT_EQ(colourAt(120, 115), Black);
        EXPECT_EQ(colourAt(200, 115), Black);
        EXPECT_EQ(inked(), QRect(99, 99, 122, 32));

        board().startNewDrawing();
        draw({{300, 300}});
        // A dot this small may be shaded at its edges, so nearly black is enough here.
        EXPECT_LT(qGray(colourAt(300, 300)), 20);
        const QRect dot = inked();
        EXPECT_LE(dot.width(), 4);
        EXPECT_LE(dot.height(), 4);
        EXPECT_TRUE(dot.contains(300, 300));
    }
}

TEST_F(BoardTest, AQuickZigZagKeepsEveryCornerByFingerAsByMouse)
{
    // The straight line from the first corner to the last climbs 1 in 3 and passes (130, 130),
    // which no leg touches; ink there would mean that the corners were lost.
    const QList<QPointF> zigZag{{40, 100}, {100, 200}, {160, 100}, {220, 200}, {280, 100}, {340, 200}};
    // Reads the window and accepts dark grey, as the edges of slanting lines are shaded.
    const auto inkAt = [this](QPointF point) { return qGray(app.colourAt(point + Origin).rgb()) < 100; };
    for (const auto pointer : {AppDriver::Pointer::Mouse, AppDriver::Pointer::Finger}) {
        SCOPED_TRACE(int(pointer));
        board().startNewDrawing();
        app.usePointer(pointer);
        QList<QPointF> stagePoints;
        for (const QPointF point : zigZag)
            stagePoints.append(point + Origin);
        app.dragQuickly(stagePoints);
        app.settle();
        // Each leg runs right into the corners at both of its ends.
        for (qsizetype leg = 1; leg < zigZag.size(); ++leg) {
            // Samples at a tenth and nine tenths of a leg show that it is drawn nearly up to its
            // corners.
            for (const qreal along : {0.1, 0.5, 0.9}) {
                const QPointF point = zigZag[leg - 1] + along * (zigZag[leg] - zigZag[leg - 1]);
                EXPECT_TRUE(inkAt(point)) << "leg " << leg << " at " << along;
            }
        }
        // Where a line from the first point to the last would run.
        EXPECT_FALSE(inkAt({130, 130}));
    }
}

TEST_F(BoardTest, EveryQuickTapOfAFingerCounts)
{
    app.usePointer(AppDriver::Pointer::Finger);
    // The outcome must not depend on how far apart in time or place two taps may be and still
    // count as a double tap.
    for (const auto measure : {AppDriver::DoubleTaps::ThisMachine, AppDriver::DoubleTaps::Phone}) {
        SCOPED_TRACE(int(measure));
        app.measureDoubleTapsAs(measure);
        // A dot, and a stroke begun right beside it.
        draw({{100, 100}});
        // The press is 4 points from the dot; taken for the second half of a double tap, it would
        // lose the stroke.
        draw({{104, 100}, {150, 100}, {200, 100}});
        EXPECT_EQ(inked(), QRect(99, 99, 102, 3));
        // One undo takes the stroke and leaves the dot, so the two were stored as separate items.
        app.tap("cleargraphics");
        EXPECT_EQ(colourAt(150, 100), White);
        EXPECT_NE(colourAt(100, 100), White);
        app.tap("cleargraphics");
        EXPECT_EQ(inked(), QRect());

        app.tap("pen1");
        // Two quick taps at the pen type switch it there and back; if one were swallowed, pen2
        // would be left showing.
        app.tap("pen2");
        EXPECT_TRUE(app.shows("pen1"));
        app.tap("revealprotractor");
        app.tap("revealprotractor");
        // Shown by the first tap and hidden by the second.
        EXPECT_FALSE(app.shows("protractor"));
        app.tap("revealruler");
        app.tap("compassreveal");
        EXPECT_TRUE(app.shows("ruler") && app.shows("compassmove"));
        // Both instruments are put away so that the second pass starts like the first.
        app.tap("revealruler");
        app.tap("compassreveal");
    }
}

TEST_F(BoardTest, ASecondFingerNeitherDrawsNorTapsWhileTheFirstDraws)
{
    app.usePointer(AppDriver::Pointer::Finger);
    app.press(QPointF(50, 50) + Origin);
    app.moveTo(QPointF(150, 50) + Origin);
    // The last argument tells the fingers apart: 1 is the second finger, and calls without it move
    // the first.
    app.press(app.centre("cleargraphics"), 1);
    app.release(app.centre("cleargraphics"), 1);
    app.press(QPointF(300, 300) + Origin, 1);
    app.moveTo(QPointF(300, 400) + Origin, 1);
    app.moveTo(QPointF(250, 50) + Origin);
    app.release(QPointF(300, 400) + Origin, 1);
    app.release(QPointF(250, 50) + Origin);
    // This is the first finger's line alone, from 50 to 250. The second finger's line down from
    // (300, 300) would have stretched the rectangle.
    EXPECT_EQ(inked(), QRect(49, 49, 202, 3));
}

TEST_F(BoardTest, StrokesAreSmoothAndRounded)
{
    choosePen("line3");
    draw({{100, 100}, {300, 160}});
    // Antialiased: the edge of a slanting line is shaded, not stepped.
    QSet<QRgb> shades;
    // Column 200 cuts the line halfway along, at y = 130, so the samples run from white through
    // both edges and back to white.
    for (int y = 100; y < 170; ++y)
        shades.insert(board().picture().pixel(200, y));
    // Four shades are black, white and at least two in between; a stepped edge would give two.
    EXPECT_GE(shades.size(), 4);
    // Rounded ends reach past the end point by half the width.
    EXPECT_EQ(colourAt(97, 100), Black);
    EXPECT_EQ(colourAt(96, 96), White);
}

TEST_F(BoardTest, ColoursAndPens)
{
    chooseColour("colorRed");
    draw({{50, 50}, {200, 50}});
    EXPECT_EQ(colourAt(100, 50), Red);

    // Medium is black again, and 6 wide.
    choosePen("line3");
    draw({{50, 150}, {200, 150}});
    EXPECT_EQ(colourAt(100, 150), Black);
    // The strip from y 120 to 179 holds this line alone, so its height is not mixed up with that
    // of the red one.
    EXPECT_EQ(inkedIn(board().picture().copy(0, 120, 430, 60)).height(), 7);

    // The colour is chosen before the pen on purpose: choosing a normal pen puts black back, so
    // blue must not show.
    chooseColour("colorBlue");
    choosePen("line0");
    draw({{50, 250}, {200, 250}});
    EXPECT_EQ(colourAt(100, 250), Black);
    EXPECT_EQ(inkedIn(board().picture().copy(0, 220, 430, 60)).height(), 3);
}

TEST_F(BoardTest, TheHighlighterDrawsStraightHalfYellowLinesOfOneEvenStrength)
{
    choosePen("line6");
    // The highlighter starts in the straight type, which pen2 stands for.
    EXPECT_TRUE(app.shows("pen2"));
    EXPECT_FALSE(app.shows("pen1"));
    draw({{50, 100}, {150, 200}, {250, 100}});
    // Straight from the press to the release: the bend is not drawn.
    EXPECT_EQ(colourAt(150, 100), PaleYellow);
    EXPECT_EQ(colourAt(150, 200), White);
    EXPECT_EQ(inked().height(), 26);

    // Freehand, it is no stronger where it crosses itself, while it is drawn or afterwards.
    app.tap("pen2");
    // The first and last legs cross at (200, 350), while (150, 325) lies on the first leg alone.
    const QList<QPointF> loop{{100, 300}, {300, 400}, {300, 300}, {100, 400}};
    app.press(loop[0] + Origin);
    for (const QPointF point : loop.mid(1))
        app.moveTo(point + Origin);
    // The pointer is still down, so these two lines read the window while the stroke is under way.
    EXPECT_EQ(QColor(shown().pixel(200, 350)), QColor(shown().pixel(150, 325)));
    EXPECT_EQ(shown().pixel(200, 350), PaleYellow);
    app.release(loop.last() + Origin);
    EXPECT_EQ(colourAt(200, 350), PaleYellow);
    EXPECT_EQ(colourAt(300, 350), PaleYellow);

    // Another colour keeps the half strength, and black is there to choose again.
    chooseColour("colorBlue");
    draw({{50, 500}, {400, 500}});
    // Half blue over white: red and green fall from 255 to 128 (0x80), and blue stays at 255.
    EXPECT_EQ(colourAt(200, 500), 0xFF8080FF);
    app.tap("pallettebutton");
    EXPECT_TRUE(app.shows("pallette.colorBlack"));
}

TEST_F(BoardTest, TheRubberDrawsWhiteAndPutsThePaletteAway)
{
    choosePen("line3");
    draw({{50, 100}, {300, 100}});
    // Kept to show that the taps which choose the rubber leave no mark on the board beneath the
    // menu.
    const QRect line = inked();
    choosePen("buttonrub");
    EXPECT_EQ(inked(), line) << "choosing the rubber left a mark";
    draw({{150, 60}, {150, 140}});
    EXPECT_EQ(colourAt(150, 100), White);
    EXPECT_EQ(colourAt(100, 100), Black);

    EXPECT_FALSE(app.shows("pallette.colorBlack"));
    // With the rubber chosen, a tap where the palette button was must not open the palette.
    app.tap("pallettebutton");
    EXPECT_FALSE(app.shows("pallette.colorRed"));

    // Undo takes the rubbing away like any stroke.
    app.tap("cleargraphics");
    EXPECT_EQ(colourAt(150, 100), Black);

    choosePen("line6");
    // Leaving the rubber for another pen brings the palette button back, and the pen has its own
    // colour, not the rubber's white.
    EXPECT_TRUE(app.shows("pallettebutton"));
    draw({{50, 300}, {300, 300}});
    EXPECT_EQ(colourAt(100, 300), PaleYellow);
}

TEST_F(BoardTest, ThePenTypeToggles)
{
    // Tapping pen1 switches to straight lines, so the bend at (150, 200) stays white and the
    // direct line through (150, 100) is black.
    app.tap("pen1");
    draw({{50, 100}, {150, 200}, {250, 100}});
    EXPECT_EQ(colourAt(150, 100), Black);
    EXPECT_EQ(colourAt(150, 200), White);

    app.tap("pen2");
    draw({{50, 300}, {150, 400}, {250, 300}});
    EXPECT_EQ(colourAt(150, 300), White);
    // The middle of the first leg. The next steps use this point to see when undo reaches the
    // freehand stroke.
    EXPECT_EQ(colourAt(100, 350), Black);

    // A straight line that never moved is an item all the same, which undo takes.
    app.tap("pen1");
    draw({{400, 600}});
    // The first undo takes the unmoved line and the second the stroke before it. Were the unmoved
    // line not stored, the first would already take the stroke.
    app.tap("cleargraphics");
    EXPECT_EQ(colourAt(100, 350), Black);
    app.tap("cleargraphics");
    EXPECT_EQ(colourAt(100, 350), White);
}

TEST_F(BoardTest, UndoAndClearAll)
{
    // Undo and clear must do nothing on an empty board.
    app.tap("cleargraphics");
    app.tap("clearall");
    EXPECT_EQ(inked(), QRect());

    draw({{50, 100}, {200, 100}});
    chooseColour("colorRed");
    draw({{50, 200}, {200, 200}});
    draw({{50, 300}, {200, 300}});
    // Undo works from the newest stroke back, one for each tap, and leaves the chosen colour
    // alone.
    app.tap("cleargraphics");
    EXPECT_EQ(colourAt(100, 300), White);
    EXPECT_EQ(colourAt(100, 200), Red);
    app.tap("cleargraphics");
    EXPECT_EQ(colourAt(100, 200), White);
    EXPECT_EQ(colourAt(100, 100), Black);

    draw({{50, 400}, {200, 400}});
    app.tap("clearall");
    EXPECT_EQ(inked(), QRect());
    // Undo after a clear finds nothing to take, and the next stroke still draws, in the red chosen
    // before the clear.
    app.tap("cleargraphics");
    draw({{50, 500}, {200, 500}});
    EXPECT_EQ(colourAt(100, 500), Red);
}

TEST_F(BoardTest, SevenPapersComeRoundAndLieUnderTheDrawing)
{
    const QImage plain = board().picture();
    QList<QImage> papers;
    for (int tap = 0; tap < 7; ++tap) {
        app.tap("paperchange");
        papers.append(board().picture());
        app.savePicture(QString("board-paper-%1").arg(tap + 1));
    }
    // The seventh tap is back at the plain sheet, so the other six must differ from it and from
    // each other.
    EXPECT_EQ(papers.last(), plain);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(papers[i], plain) << "sheet " << i + 1;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(papers[i], papers[j]) << "sheets " << j + 1 << " and " << i + 1;
    }

    // The board is on the plain sheet again, so two taps lead to the second of the papers above.
    app.tap("paperchange");
    app.tap("paperchange");
    const QImage squares = board().picture();
    chooseColour("colorRed");
    draw({{0, 333}, {430, 333}});
    // Pure red although the paper has a pattern: the ink lies over it and does not blend.
    EXPECT_EQ(colourAt(215, 333), Red);
    app.tap("clearall");
    // Clearing takes the drawing and keeps the chosen paper.
    EXPECT_EQ(board().picture(), squares);
}

TEST_F(BoardTest, AStrokeRunsUnderTheToolsAndThePictureEndsAtThePaper)
{
    choosePen("line6");
    const QPointF undo = app.centre("cleargraphics");
    // Window points here: the drag runs at the height of the undo button and ends at x = 479,
    // beyond the paper's width of 430.
    app.drag({{300, undo.y()}, {479, undo.y()}});
    EXPECT_TRUE(app.canTap("cleargraphics"));
    // 429 is the last column of a picture 430 wide, so the ink is cut at the paper's edge.
    EXPECT_EQ(inked().right(), 429);
}

TEST_F(BoardTest, ThePictureIsTheSameWhateverTheWindow)
{
    chooseColour("colorBlue");
    // A line almost from corner to corner, so a change of scale or place would show somewhere
    // along it.
    draw({{10, 10}, {420, 656}});
    const QImage before = board().picture();
    app.window().resize(1080, 1800);
    app.settle();
    EXPECT_EQ(board().picture().size(), QSize(430, 666));
    EXPECT_EQ(board().picture(), before);
}

TEST_F(BoardTest, AStoredPictureShowsAloneAndTakesNothing)
{
    app.tap("paperchange");
    chooseColour("colorRed");
    draw({{50, 50}, {200, 50}});
    // The text tool is left chosen, so a tap that still reached the board would open the text box.
    choosePen("textbutton");

    QImage stored(430, 666, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    board().showStoredPicture(stored);
    app.settle();
    EXPECT_TRUE(app.shows("storedpicture"));
    // The picture keeps its shape at a height of 600: 430 * 600 / 666 is about 387.
    EXPECT_EQ(app.bounds("storedpicture"), QRectF(46, 0, 387, 600).translated(Origin));
    EXPECT_EQ(shown().pixel(200, 300), Blue);
    for (const QString tool : {"thickness", "pallettebutton", "cleargraphics", "cameraroll", "scroller"})
        EXPECT_FALSE(app.shows(tool)) << tool.toStdString();

    // A tap and then a stroke: neither may open the text box while the stored picture is up.
    draw({{100, 300}});
    draw({{100, 300}, {300, 300}});
    EXPECT_FALSE(app.shows("textentry"));

    // A new drawing is a fresh board with the thin black pen.
    board().startNewDrawing();
    app.settle();
    EXPECT_FALSE(app.shows("storedpicture"));
    EXPECT_EQ(inked(), QRect());
    draw({{50, 50}, {200, 50}});
    // The paper, red colour and text tool from before are gone: this is the rectangle of the thin
    // starting pen.
    EXPECT_EQ(inked(), QRect(49, 49, 152, 3));
}

TEST_F(BoardTest, RecoveryGivesAFreshBoard)
{
    // Everything a drawing can hold is changed first: photo, instrument, paper, colour, tool and a
    // text box still being typed in.
    device.photoLibrary.offer(QImage(400, 800, QImage::Format_RGB32));
    app.tap("cameraroll");
    app.tap("revealprotractor");
    app.tap("paperchange");
    chooseColour("colorRed");
    choosePen("textbutton");
    draw({{200, 200}});
    app.typeKeys("Lost");

    app.tap("crashed");
    EXPECT_FALSE(app.shows("textentry"));
    EXPECT_FALSE(app.shows("protractor"));
    EXPECT_FALSE(app.shows("clearcamera"));
    // No ink at all also means plain paper, as a pattern would count as ink.
    EXPECT_EQ(inked(), QRect());
    draw({{50, 50}, {200, 50}});
    EXPECT_EQ(inked(), QRect(49, 49, 152, 3));
    EXPECT_EQ(colourAt(100, 50), Black);
}
