#pragma once

#include "DragControl.h"
#include "PenOptions.h"
#include "PenPalette.h"
#include "Stroke.h"

/// The tools that decide what a press on the paper does: pens, colours, pen type and thickness.
class PenCase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Tweener &m_tweener;

public:
    enum class PressMode { Draw, Text, Closed };

    PenCase(QObject *parent, const QString &name, Tweener &tweener);

    /// Back to the thin black freehand pen.
    void reset();

    PressMode pressMode() const;
    PenType pentype() const { return pen1.isVisible() ? PenType::FreeStroke : PenType::StraightLine; }
    LineStyle style() const;
    qreal textSize() const { return knobValue(); }

    CONTROL(Button, thickness) // Opens the pen options.
    CONTROL(PenOptions, penoptions, m_tweener)
    CONTROL(Button, pallettebutton)
    CONTROL(PenPalette, pallette, m_tweener)
    CONTROL(Button, pen1)          // Shown while the pen is freehand.
    CONTROL(Button, pen2)          // Shown while it draws straight lines.
    CONTROL(DragControl, scroller) // The slider's knob.

signals:
    /// One of the buttons has been tapped.
    void used();

private:
    void arm(Button &button, const Handler &handler);
    void choosePen(PenOption &option, int width, PenSwatch &swatch);
    void line6press();
    void buttonrubpress();
    void textbuttonpress();
    void palletebuttonpress();
    void scrollermove(QPointF pointer);

    void setPentype(PenType type);
    void setthickness(int width);
    qreal knobValue() const;
    bool isRubberChosen() const { return penoptions.isChosen(penoptions.buttonrub); }

    int lineThickness = 0;
    qreal lineAlpha = 1;
};
