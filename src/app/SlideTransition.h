#pragma once

#include "toolkit/Panel.h"
#include "toolkit/Tweener.h"

#include <utility>

/// Moving on, panels leave to the left and arrive from the right; going back, the other way round.
enum class Side { Left, Right };

namespace SlideTransition {

constexpr qreal offStage(Side side)
{
    return side == Side::Left ? Place::Left : Place::Right;
}

inline Tween &in(Tweener &tweener, Element &panel, Side from)
{
    return tweener.slide(panel, Place::Shown).from(offStage(from));
}

inline Tween &out(Tweener &tweener, Element &panel, Side to)
{
    return tweener.slide(panel, offStage(to)).from(Place::Shown);
}

} // namespace SlideTransition

/// The side that a panel arrives from, by its return or page-back flag.
constexpr Side entrySide(bool comingBack)
{
    return comingBack ? Side::Left : Side::Right;
}

/// Like entrySide(), and clears the flag.
constexpr Side takeEntrySide(bool &comingBack)
{
    return entrySide(std::exchange(comingBack, false));
}
