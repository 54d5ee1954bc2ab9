/*
 * Keeps the board's protractor, ruler and compass in a stack that sets their levels and the order
 * they are painted in. The reveal buttons toggle them, and showing a flat one or dragging the
 * compass brings it to the top. Changes to an instrument or to the stack are passed on as one
 * signal carrying the area to repaint.
 */
#include "BoardInstruments.h"

#include <algorithm>

BoardInstruments::BoardInstruments(QObject *parent, const QString &name)
    : Element(parent, name)
{
    add(protractor, revealprotractor);
    add(ruler, revealruler);
    add(compass, compassreveal);
    // The order of the adds above is the usual order: protractor at the bottom, then ruler, then
    // compass.
    stack(m_usualOrder);

    for (Instrument *flat : std::initializer_list<Instrument *>{&protractor, &ruler})
        connect(flat, &Instrument::shown, this, [this, flat] { raise(*flat); });
    connect(&compass, &Instrument::dragged, this, [this] { raise(compass); });
}

void BoardInstruments::add(Instrument &instrument, Button &reveal)
{
    m_usualOrder.push_back(&instrument);
    connect(&instrument, &Instrument::changed, this, &BoardInstruments::changed);
    connect(&instrument, &Instrument::used, this, &BoardInstruments::used);
    reveal.arm([this, &instrument] {
        emit used();
        instrument.toggle();
    });
}

void BoardInstruments::putAway()
{
    for (Instrument *instrument : m_usualOrder)
        instrument->putAway();
    restack();
}

void BoardInstruments::raise(Instrument &instrument)
{
    // This works on a copy because stack() compares it with the current order; changed in place,
    // the two would match and nothing would be updated.
    std::vector<Instrument *> bottomToTop = m_bottomToTop;
    std::erase(bottomToTop, &instrument);
    bottomToTop.push_back(&instrument);
    stack(bottomToTop);
}

void BoardInstruments::stack(const std::vector<Instrument *> &bottomToTop)
{
    // The compass asks to be raised on every drag, so this spares a repaint when it is already on
    // top.
    if (bottomToTop == m_bottomToTop)
        return;
    m_bottomToTop = bottomToTop;
    QRectF area;
    for (int level = 0; level < int(bottomToTop.size()); ++level) {
        bottomToTop[level]->setLevel(level);
        area |= bottomToTop[level]->paintedArea();
    }
    emit changed(area);
}

void BoardInstruments::paint(QPainter &painter) const
{
    // Painting runs from bottom to top, so a higher instrument covers a lower one.
    for (const Instrument *instrument : m_bottomToTop)
        instrument->paint(painter);
}

bool BoardInstruments::anyOut() const
{
    return std::ranges::any_of(m_bottomToTop,
                               [](const Instrument *instrument) { return instrument->isVisible(); });
}

void BoardInstruments::paintWithHandles(QPainter &painter) const
{
    for (const Instrument *instrument : m_bottomToTop) {
        instrument->paint(painter);
        // Handles are painted with their own instrument, so one lying above covers them as well.
        instrument->paintHandles(painter);
    }
}
