/*
 * Moves the pens between their fanned-out places and their resting places, and keeps track of the
 * chosen one.
 */
#include "PenOptions.h"

#include "BoardSlide.h"

namespace {

constexpr qreal OverTheEdge = 211;

} // namespace

PenOptions::PenOptions(QObject *parent, const QString &name, Tweener &tweener)
    : Element(parent, name)
    , m_tweener(tweener)
{}

void PenOptions::open()
{
    change(m_open, true, &PenOptions::openChanged);
    for (PenOption *option : m_options)
        slideOnBoard(m_tweener, *option, option->fannedX);
}

void PenOptions::choose(PenOption &option)
{
    // The choice is stored before the slides begin, because restingX() asks which pen is chosen.
    // The slides start from the fanned places, even if the pens were not fanned out.
    change(m_chosen, &option, &PenOptions::chosenChanged);
    change(m_open, false, &PenOptions::openChanged);
    for (PenOption *each : m_options)
        slideOnBoard(m_tweener, *each, restingX(*each)).from(each->fannedX);
}

void PenOptions::reset()
{
    change(m_chosen, &line0, &PenOptions::chosenChanged);
    change(m_open, false, &PenOptions::openChanged);
    for (PenOption *option : m_options)
        placeOnBoard(m_tweener, *option, restingX(*option));
}

qreal PenOptions::restingX(const PenOption &option) const
{
    return isChosen(option) ? option.chosenX : OverTheEdge;
}
