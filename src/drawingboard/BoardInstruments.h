#pragma once

#include "Compass.h"
#include "FlatInstruments.h"
#include "toolkit/Button.h"

/// The three instruments and the buttons that bring them out.
class BoardInstruments : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    BoardInstruments(QObject *parent, const QString &name);

    void putAway();
    void paint(QPainter &painter) const;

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

    std::vector<Instrument *> m_bottomToTop;
};
