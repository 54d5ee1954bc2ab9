#include "Label.h"

Handler Label::snapshot()
{
    return [this, restoreElement = Element::snapshot(), text = m_text] {
        restoreElement();
        setText(text);
    };
}
