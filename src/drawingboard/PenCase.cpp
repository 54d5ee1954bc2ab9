/*
 * Turns taps on the pen buttons and drags of the knob into the line style, pen type and press mode
 * that the paper's strokes and text go by. Some of that state lives in the controls themselves:
 * the pen type in which of pen1 and pen2 is visible, the text size in the knob's x.
 */
#include "PenCase.h"

#include "BoardLook.h"

namespace {

constexpr int Thin = 2;
constexpr int Medium = 6;
constexpr int Highlighter = 25;
constexpr int Rubber = 20;
constexpr int TextSize = 20;
constexpr qreal HighlighterAlpha = 0.5;

constexpr qreal KnobStep = 8;
constexpr qreal KnobLowest = -12;
constexpr qreal KnobHighest = 400;
// The knob's x counts from this place on the board.
constexpr qreal SliderOrigin = 35;

} // namespace

PenCase::PenCase(QObject *parent, const QString &name, Tweener &tweener)
    : QObject(parent)
    , m_tweener(tweener)
{
    setObjectName(name);
    arm(thickness, [this] { penoptions.open(); });
    arm(penoptions.line0, [this] { choosePen(penoptions.line0, Thin, pallette.colorBlack); });
    arm(penoptions.line3, [this] { choosePen(penoptions.line3, Medium, pallette.colorBlack); });
    arm(penoptions.line6, [this] { line6press(); });
    arm(penoptions.buttonrub, [this] { buttonrubpress(); });
    arm(penoptions.textbutton, [this] { textbuttonpress(); });
    arm(pallettebutton, [this] { palletebuttonpress(); });
    arm(pen1, [this] { setPentype(PenType::StraightLine); });
    arm(pen2, [this] { setPentype(PenType::FreeStroke); });
    connect(&scroller, &DragControl::moved, this, &PenCase::scrollermove);
}

void PenCase::arm(Button &button, const Handler &handler)
{
    button.arm([this, handler] {
        // used() goes out first, so a directly connected listener still finds the state from
        // before the tap.
        emit used();
        handler();
    });
}

void PenCase::reset()
{
    penoptions.reset();
    pallette.reset();
    setPentype(PenType::FreeStroke);
    setthickness(Thin);
    lineAlpha = 1;
}

// With a pen or the rubber chosen, a press draws. With text chosen, an open palette gives Closed,
// fanned-out options give Draw, and text is entered only when both are closed.
PenCase::PressMode PenCase::pressMode() const
{
    if (!penoptions.isChosen(penoptions.textbutton))
        return PressMode::Draw;
    if (pallette.isOpen())
        return PressMode::Closed;
    return penoptions.isOpen() ? PressMode::Draw : PressMode::Text;
}

LineStyle PenCase::style() const
{
    return {lineThickness, isRubberChosen() ? BoardLook::White : pallette.colour(), lineAlpha};
}

void PenCase::choosePen(PenOption &option, int width, PenSwatch &swatch)
{
    penoptions.choose(option);
    pallette.choose(swatch);
    // Needed after the rubber, which hides the palette.
    pallette.show();
    setPentype(PenType::FreeStroke);
    setthickness(width);
    lineAlpha = 1;
}

void PenCase::line6press()
{
    choosePen(penoptions.line6, Highlighter, pallette.colorYellow);
    // These two lines must follow choosePen(), which sets a freehand pen and full alpha.
    setPentype(PenType::StraightLine);
    lineAlpha = HighlighterAlpha;
}

void PenCase::buttonrubpress()
{
    // Black is the colour that text finds if it is chosen next.
    choosePen(penoptions.buttonrub, Rubber, pallette.colorBlack);
    pallette.hide();
}

void PenCase::textbuttonpress()
{
    penoptions.choose(penoptions.textbutton);
    pallette.close();
    pallette.show();
    setPentype(PenType::FreeStroke);
    // Only the knob moves, to 160, from which textSize() reads 20. The line thickness and the
    // colour stay as they were.
    scroller.setX(TextSize * KnobStep);
}

void PenCase::palletebuttonpress()
{
    // The rubber's style is white whatever the palette holds, so there is no colour to choose.
    if (!isRubberChosen())
        pallette.open();
}

// A pointer beyond either end is ignored and the knob stays where it last was. At board x 119 the
// knob goes to 84, which is 10.5: the line thickness drops the fraction and becomes 10, while the
// text size keeps it.
void PenCase::scrollermove(QPointF pointer)
{
    const qreal x = pointer.x() - SliderOrigin;
    if (x < KnobLowest || x > KnobHighest)
        return;
    scroller.setX(x);
    lineThickness = int(knobValue());
}

void PenCase::setPentype(PenType type)
{
    pen1.setVisible(type == PenType::FreeStroke);
    pen2.setVisible(type == PenType::StraightLine);
}

void PenCase::setthickness(int width)
{
    lineThickness = width;
    scroller.setX(width * KnobStep);
}

qreal PenCase::knobValue() const
{
    return scroller.x() / KnobStep;
}
