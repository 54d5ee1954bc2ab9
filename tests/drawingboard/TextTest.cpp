/*
 * Checks text entry on the board, and the slider that sets the thickness. In text mode one tap
 * opens a box, typed keys fill it, and the next tap ends it and puts the text on the board. The
 * tests therefore have to keep track of whether a box is open, because the same tap does the
 * opposite in each state. Results are read from pixel counts and inked areas, with texts placed in
 * separate bands so that each can be measured alone.
 */
#include "BoardTest.h"

namespace {

/// Text is drawn where it is inked in this colour and nowhere else.
int countOf(const QImage &picture, QRgb colour)
{
    // Only exact matches count, so the blended pixels at the edges of letters are left out, and
    // the tests ask for a minimum rather than a fixed number.
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    }
    return count;
}

} // namespace

class TextTest : public BoardTest
{
protected:
    // Needs text mode with no box open; otherwise the first tap would end that box and the second
    // would open another.
    void write(QPointF tap, const QString &text)
    {
        draw({tap});
        app.typeKeys(text);
        draw({tap});
    }
};

TEST_F(TextTest, ATapOpensABoxAndTheNextEndsIt)
{
    draw({{50, 30}, {400, 30}});
    choosePen("textbutton");
    // The stroke from x = 50 to 400 inks columns 49 to 400, which is 352, and rows 29 to 31.
    EXPECT_EQ(inked(), QRect(49, 29, 352, 3)) << "choosing text left a mark";

    draw({{200, 200}});
    ASSERT_TRUE(app.shows("textentry"));
    // The box opens 140 left of the tap and 20 above it: (200 - 140, 200 - 20).
    EXPECT_EQ(app.bounds("textentry").topLeft(), QPointF(60, 180) + Origin);
    app.typeKeys("Mind");
    app.savePicture("board-text-open");
    draw({{200, 200}});
    EXPECT_FALSE(app.shows("textentry"));

    // Copying from row 100 leaves out the stroke at y = 30; the translation turns the result back
    // into board coordinates.
    const QRect text = inkedIn(board().picture().copy(0, 100, 430, 566)).translated(0, 100);
    EXPECT_TRUE(QRect(60, 180, 300, 120).contains(text));
    EXPECT_NEAR(text.center().x(), 210, 3) << "centred in the box";
    EXPECT_GT(text.height(), 10);
    EXPECT_EQ(colourAt(200, 200), White) << "the taps drew nothing";

    // Undo takes the text, then the stroke before it.
    app.tap("cleargraphics");
    EXPECT_EQ(inked(), QRect(49, 29, 352, 3));
    app.tap("cleargraphics");
    EXPECT_EQ(inked(), QRect());
}

TEST_F(TextTest, ABoxKeepsTheColourAndSizeThatItOpenedWith)
{
    chooseColour("colorRed");
    choosePen("textbutton");
    write({200, 100}, "WWW");
    const int red = countOf(board().picture(), Red);
    EXPECT_GT(red, 50);
    // This is the only text on the board, so the whole inked area gives its height. Later heights
    // can be compared with it because the letters are the same.
    const int size20 = inked().height();

    chooseColour("colorBlue");
    // An unchanged count shows that a new colour does not repaint finished text.
    EXPECT_EQ(countOf(board().picture(), Red), red);

    // The knob moved while a box is open leaves that box as it was, and sizes the next one.
    draw({{200, 300}});
    app.drag({app.centre("scroller"), app.centre("scroller") + QPointF(240, 0)});
    app.typeKeys("WWW");
    draw({{200, 300}});
    // Rows 200 to 399 hold only the second text, and rows 420 to 665 below only the third.
    const QRect same = inkedIn(board().picture().copy(0, 200, 430, 200));
    EXPECT_EQ(same.height(), size20);
    EXPECT_GT(countOf(board().picture(), Blue), 50);

    write({200, 500}, "WWW");
    const QRect larger = inkedIn(board().picture().copy(0, 420, 430, 246));
    EXPECT_GT(larger.height(), size20 * 3 / 2);
}

TEST_F(TextTest, TextAfterTheRubberIsBlackAndAfterTheHighlighterYellow)
{
    choosePen("buttonrub");
    choosePen("textbutton");
    EXPECT_TRUE(app.shows("pallettebutton"));
    write({200, 100}, "Www");
    EXPECT_GT(countOf(board().picture(), Black), 20);

    app.tap("clearall");
    choosePen("line6");
    choosePen("textbutton");
    write({200, 100}, "Www");
    EXPECT_GT(countOf(board().picture(), Yellow), 20);
}

TEST_F(TextTest, ABoxTakesAtMost130Characters)
{
    choosePen("textbutton");
    draw({{200, 300}});
    // 129 letters and the b make 130, so the b must be kept and the c dropped.
    app.typeKeys(QString(129, u'a') + "bc");
    EXPECT_EQ(app.text("textentry"), QString(129, u'a') + "b");
}

TEST_F(TextTest, ToolsEndAnEntryWithoutOpeningAnotherAndTextModeStays)
{
    choosePen("textbutton");
    draw({{200, 300}});
    app.typeKeys("One");
    for (const QString tool : {"paperchange", "pen1", "pen2", "revealruler", "cleargraphics"}) {
        app.tap(tool);
        EXPECT_FALSE(app.shows("textentry")) << tool;
        // Taken after the tool was tapped, so that a change made by the tool itself is not blamed
        // on the taps. The box is ended empty and must leave nothing behind.
        const QImage before = board().picture();
        draw({{200, 250}});
        EXPECT_TRUE(app.shows("textentry")) << "after " << tool << " a tap opens a box";
        draw({{200, 250}});
        EXPECT_EQ(board().picture(), before) << "the taps drew nothing after " << tool;
    }

    // With the palette open nothing happens; a colour gives taps back to the text.
    app.tap("pallettebutton");
    app.savePicture("board-palette-open");
    draw({{200, 200}});
    EXPECT_FALSE(app.shows("textentry"));
    app.tap("pallette.colorGreen");
    draw({{200, 200}});
    EXPECT_TRUE(app.shows("textentry"));

    // A knob drag leaves the entry open.
    app.drag({app.centre("scroller"), app.centre("scroller") + QPointF(40, 0)});
    EXPECT_TRUE(app.shows("textentry"));
    draw({{200, 200}});
    EXPECT_FALSE(app.shows("textentry"));

    // While the pen options are open the board draws; a pen ends text mode.
    app.tap("thickness");
    app.savePicture("board-pens-open");
    draw({{20, 640}, {100, 640}});
    // The stroke takes the green that was picked in the palette, while the pen chosen next draws
    // in black.
    EXPECT_EQ(colourAt(60, 640), 0xFF00FF00);
    app.tap("penoptions.line0");
    draw({{20, 600}, {100, 600}});
    EXPECT_EQ(colourAt(60, 600), Black);
}

TEST_F(BoardTest, TheSliderSetsTheThickness)
{
    const QPointF knob = app.centre("scroller");
    EXPECT_EQ(knob.x(), 51) << "thickness 2";

    // Each 8 units are one more.
    app.drag({knob, knob + QPointF(80, 0)});
    draw({{50, 300}, {300, 300}});
    EXPECT_NEAR(inkedIn(board().picture().copy(0, 250, 430, 100)).height(), 13, 1);
    EXPECT_EQ(colourAt(100, 305), Black);

    // The knob stops where the track does, and moves beyond it change nothing.
    app.drag({app.centre("scroller"), {435, knob.y()}, {470, knob.y()}, {476, knob.y()}});
    // From 51 to 435 is 384 units or 48 steps, so the thickness is 50 and the line about 51 rows
    // high.
    EXPECT_EQ(app.centre("scroller").x(), 435);
    app.tap("clearall");
    draw({{50, 300}, {300, 300}});
    EXPECT_NEAR(inkedIn(board().picture().copy(0, 250, 430, 100)).height(), 51, 1);

    app.drag({app.centre("scroller"), {23, knob.y()}, {10, knob.y()}});
    // 23 is 28 units left of the place for thickness 2, or three and a half steps, which would go
    // below zero. A line must still appear.
    EXPECT_EQ(app.centre("scroller").x(), 23);
    app.tap("clearall");
    draw({{50, 300}, {300, 300}});
    EXPECT_NE(colourAt(100, 300), White);
    EXPECT_LE(inkedIn(board().picture()).height(), 2) << "the thinnest line";
}
