/*
 * Holds the row of pens as buttons that each know two x places, one for the open fan and one for
 * when they are the chosen pen. The choice and the open state are kept here, and telling what a
 * press then does is left to the owner.
 */
#pragma once

#include "toolkit/Button.h"

#include <array>

class Tweener;

class PenOption : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(qreal chosenX MEMBER chosenX CONSTANT)

public:
    PenOption(QObject *parent, const QString &name, qreal fannedX, qreal chosenX)
        : Button(parent, name)
        , fannedX(fannedX)
        , chosenX(chosenX)
    {}

    const qreal fannedX;
    const qreal chosenX;
};

/// The five pens. They fan out to be chosen from; then all but the chosen one leave over the edge.
class PenOptions : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PenOption *chosen MEMBER m_chosen NOTIFY chosenChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    PenOptions(QObject *parent, const QString &name, Tweener &tweener);

    // Compares addresses, so the option has to be one of the controls below.
    bool isChosen(const PenOption &option) const { return m_chosen == &option; }
    bool isOpen() const { return m_open; }

    void open();
    void choose(PenOption &option);
    void reset();

    CONTROL(PenOption, textbutton, -166, 156.6)
    CONTROL(PenOption, buttonrub, -83, 156.6)
    CONTROL(PenOption, line0, 0, 156.6)     // Thin.
    CONTROL(PenOption, line3, 83.4, 158.4)  // Medium.
    CONTROL(PenOption, line6, 162.2, 162.2) // The highlighter.

signals:
    void chosenChanged();
    void openChanged();

private:
    qreal restingX(const PenOption &option) const;

    Tweener &m_tweener;
    // open(), choose() and reset() move just the pens in this list, so a new pen must be added
    // here too.
    const std::array<PenOption *, 5> m_options{&textbutton, &buttonrub, &line0, &line3, &line6};
    // Set from the start, so a pen is chosen even before the first reset().
    PenOption *m_chosen = &line0;
    bool m_open = false;
};
