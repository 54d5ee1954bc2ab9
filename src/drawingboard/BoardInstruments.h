#pragma once

#include "Compass.h"
#include "FlatInstruments.h"
#include "toolkit/Button.h"

/// The three instruments and the buttons that bring them out. A ruler or protractor that is brought out
/// comes on top of the others, and the compass does while it is worked; whatever the student draws next
/// puts them back in their usual order, the protractor lowest and the compass highest.
class BoardInstruments : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    BoardInstruments(QObject *parent, const QString &name);

    void putAway();
    /// Back to the usual order.
    void restack() { stack(m_usualOrder); }

    /// As they are in a saved picture.
    void paint(QPainter &painter) const;
    /// As the board on the screen shows them, each with its handles.
    void paintWithHandles(QPainter &painter) const;
    bool anyOut() const;

    CONTROL(Protractor, protractor)
    CONTROL(Ruler, ruler)
    CONTROL(Compass, compass)
    CONTROL(Button, revealprotractor)
    CONTROL(Button, revealruler)
    CONTROL(Button, compassreveal)

signals:
    void changed(const QRectF &area);
    /// A button has been tapped or a handle pressed.
    void used();

private:
    void add(Instrument &instrument, Button &reveal);
    void raise(Instrument &instrument);
    void stack(const std::vector<Instrument *> &bottomToTop);

    std::vector<Instrument *> m_usualOrder;
    std::vector<Instrument *> m_bottomToTop;
};
