/*
 * Cuts overlong text for views that scroll, and adds the text to the element's snapshot.
 */
#include "Label.h"

QString Label::scrolledText() const
{
    if (!isTooLongToScroll())
        return m_text;
    qsizetype end = LongestScrolledText - 1;
    // A cut between two surrogates would leave half a character.
    if (m_text.at(end - 1).isHighSurrogate())
        --end;
    return m_text.left(end) + u'\u2026';
}

Handler Label::snapshot()
{
    return [this, restoreElement = Element::snapshot(), text = m_text] {
        restoreElement();
        setText(text);
    };
}
