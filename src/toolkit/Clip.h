#pragma once

#include "Element.h"

/// Art with several numbered looks, of which it shows one. The first is 1.
class Clip : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int look READ look NOTIFY lookChanged)
    Q_PROPERTY(bool marked READ isMarked NOTIFY lookChanged)

public:
    using Element::Element;

    int look() const { return m_look; }
    void setLook(int look) { change(m_look, look, &Clip::lookChanged); }

    /// For a clip with two looks: 1 is plain and 2 is marked (done, locked, chosen).
    bool isMarked() const { return m_look == 2; }
    void setMarked(bool marked) { setLook(marked ? 2 : 1); }

    Handler snapshot() override;

signals:
    void lookChanged();

private:
    int m_look = 1;
};
