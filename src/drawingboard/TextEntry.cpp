/*
 * Holds the note being typed and hands it to the drawing when the entry finishes. Being visible is
 * the same as being open, so finish and takeKeyboard do nothing while the entry is hidden.
 */
#include "TextEntry.h"

#include "Drawing.h"

#include <QGuiApplication>
#include <QInputMethod>

TextEntry::TextEntry(QObject *parent, const QString &name, Drawing &drawing)
    : Element(parent, name)
    , m_drawing(drawing)
{
    hide();
}

void TextEntry::open(const TextNote &note)
{
    m_note = note;
    emit opened();
    show();
    QGuiApplication::inputMethod()->show();
}

void TextEntry::finish()
{
    if (!isOpen())
        return;
    // The soft keyboard may still be composing the last word.
    QGuiApplication::inputMethod()->commit();
    hide();
    m_drawing.add(m_note);
}

void TextEntry::takeKeyboard()
{
    if (isOpen())
        emit keyboardWanted();
}

void TextEntry::edit(const QString &edited, int cursor)
{
    // The characters just before the cursor are taken to be the surplus: 133 characters with the
    // cursor at 50 refuse 47 to 50. The note keeps its last accepted text meanwhile.
    const int excess = int(edited.size()) - TextNote::MaximumLength;
    if (excess <= 0) {
        m_note.text = edited;
        return;
    }
    const int start = std::max(0, cursor - excess);
    // Starting on a low surrogate would cut a character in two, so its other half is refused as
    // well.
    emit refused(edited[start].isLowSurrogate() ? start - 1 : start, start + excess);
}
