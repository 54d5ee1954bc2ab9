/*
 * Fans the swatches out from the stack and back. They are armed only while fanned out, so a tap on
 * the stack picks no colour.
 */
#include "PenPalette.h"

#include "BoardSlide.h"

PenPalette::PenPalette(QObject *parent, const QString &name, Tweener &tweener)
    : Element(parent, name)
    , m_tweener(tweener)
{}

void PenPalette::open()
{
    if (palletteout)
        return;
    change(palletteout, true, &PenPalette::openChanged);
    for (PenSwatch *swatch : m_swatches) {
        swatch->arm([this, swatch] { choose(*swatch); });
        slideOnBoard(m_tweener, *swatch, swatch->fannedX).from(stackX());
    }
}

void PenPalette::close()
{
    if (!palletteout)
        return;
    change(palletteout, false, &PenPalette::openChanged);
    for (PenSwatch *swatch : m_swatches) {
        swatch->disarm();
        slideOnBoard(m_tweener, *swatch, stackX()).from(swatch->fannedX);
    }
}

void PenPalette::choose(PenSwatch &swatch)
{
    change(m_chosen, &swatch, &PenPalette::chosenChanged);
    // Does nothing if the palette is already closed, so a colour can also be set from code without
    // a slide.
    close();
}

void PenPalette::reset()
{
    choose(colorBlack);
    // Follows choose(), whose closing may have started slides.
    for (PenSwatch *swatch : m_swatches)
        placeOnBoard(m_tweener, *swatch, stackX());
    show();
}
