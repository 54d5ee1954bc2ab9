#pragma once

#include "TextNote.h"
#include "toolkit/Element.h"

class Drawing;

/// The text box that is being typed into. It shows while it is open, and joins the drawing when finished.
class TextEntry : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QRectF box READ box NOTIFY opened)
    Q_PROPERTY(qreal textScale READ textScale NOTIFY opened)
    Q_PROPERTY(QColor colour READ colour NOTIFY opened)
    Q_PROPERTY(QFont font READ font CONSTANT)

public:
    TextEntry(QObject *parent, const QString &name, Drawing &drawing);

    void open(const TextNote &note);
    void finish();
    /// Gives an open box the keyboard again, after a tap elsewhere took it, so that typing goes on in it.
    void takeKeyboard();
    bool isOpen() const { return isVisible(); }
    const TextNote &note() const { return m_note; }

    /// For the art to call with its text and cursor after an edit.
    Q_INVOKABLE void edit(const QString &edited, int cursor);

signals:
    void opened();
    void keyboardWanted();
    /// The art is to remove these characters, for which there was no room.
    void refused(int start, int end);

private:
    QRectF box() const { return m_note.box; }
    qreal textScale() const { return m_note.scale(); }
    QColor colour() const { return m_note.colour; }
    static QFont font() { return TextNote::font(); }

    Drawing &m_drawing;
    TextNote m_note;
};
