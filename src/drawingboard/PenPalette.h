/*
 * Holds the colour swatches and remembers which one is chosen. Black has a special part: its place
 * in the fan is also where the stack lies, and it is the colour chosen at the start.
 */
#pragma once

#include "toolkit/Button.h"

#include <QColor>

#include <array>

class Tweener;

class PenSwatch : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QColor colour MEMBER colour CONSTANT)

public:
    // QColor ignores the alpha bits of a QRgb, so 0xFF0000 gives an opaque red.
    PenSwatch(QObject *parent, const QString &name, QRgb colour, qreal fannedX)
        : Button(parent, name)
        , colour(colour)
        , fannedX(fannedX)
    {}

    const QColor colour;
    const qreal fannedX;
};

/// Seven colours that fan out to be chosen from, and otherwise lie stacked with the chosen one on top.
class PenPalette : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PenSwatch *chosen MEMBER m_chosen NOTIFY chosenChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    PenPalette(QObject *parent, const QString &name, Tweener &tweener);

    QColor colour() const { return m_chosen->colour; }
    bool isOpen() const { return palletteout; }

    void open();
    void close();
    // Also closes the palette if it is open.
    void choose(PenSwatch &swatch);
    void reset();

    CONTROL(PenSwatch, colorRed, 0xFF0000, 0)
    CONTROL(PenSwatch, colorYellow, 0xFFFF00, 60.6)
    CONTROL(PenSwatch, colorGreen, 0x00FF00, 121.55)
    CONTROL(PenSwatch, colorMagenta, 0xFF00FF, 182.3)
    CONTROL(PenSwatch, colorBlue, 0x0000FF, 242.9)
    CONTROL(PenSwatch, colorCyan, 0x00FFFF, 303.85)
    CONTROL(PenSwatch, colorBlack, 0x000000, 364.45)

signals:
    void chosenChanged();
    void openChanged();

private:
    // The stack lies at 364.45, so black stays put while the others slide.
    qreal stackX() const { return colorBlack.fannedX; }

    Tweener &m_tweener;
    // Opening, closing and resetting go through this list, so a swatch left out would be neither
    // armed nor moved.
    const std::array<PenSwatch *, 7> m_swatches{&colorRed,  &colorYellow, &colorGreen, &colorMagenta,
                                                &colorBlue, &colorCyan,   &colorBlack};
    PenSwatch *m_chosen = &colorBlack;
    bool palletteout = false;
};
