#pragma once

#include "toolkit/Tweener.h"

/// The board's own slides take half the time of a screen's.
inline Tween &slideOnBoard(Tweener &tweener, Element &element, qreal x)
{
    return tweener.slide(element, x).lasting(500ms);
}

/// Puts an element in its place at once, even if it was on its way elsewhere.
inline void placeOnBoard(Tweener &tweener, Element &element, qreal x)
{
    tweener.stop(element);
    element.setX(x);
}
