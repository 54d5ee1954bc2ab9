#include "BoardInstruments.h"

BoardInstruments::BoardInstruments(QObject *parent, const QString &name)
    : Element(parent, name)
{
    add(protractor, revealprotractor);
    add(ruler, revealruler);
    add(compass, compassreveal);
}

void BoardInstruments::add(Instrument &instrument, Button &reveal)
{
    m_bottomToTop.push_back(&instrument);
    connect(&instrument, &Instrument::changed, this, &BoardInstruments::changed);
    connect(&instrument, &Instrument::used, this, &BoardInstruments::used);
    reveal.arm([this, &instrument] {
        emit used();
        instrument.toggle();
    });
}

void BoardInstruments::putAway()
{
    for (Instrument *instrument : m_bottomToTop)
        instrument->putAway();
}

void BoardInstruments::paint(QPainter &painter) const
{
    for (const Instrument *instrument : m_bottomToTop)
        instrument->paint(painter);
}
