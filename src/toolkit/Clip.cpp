/*
 * Captures a clip's look with its element state, for restoring later.
 */
#include "Clip.h"

Handler Clip::snapshot()
{
    return [this, restoreElement = Element::snapshot(), look = m_look] {
        restoreElement();
        setLook(look);
    };
}
