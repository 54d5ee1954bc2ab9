#pragma once

#include <QList>

class QRandomGenerator;

/// The whole numbers from 1 up to but not including `bound`, in random order.
QList<int> initNumbers(int bound, QRandomGenerator &random);

/// Deals a set's card numbers without end: each card once, then all of them in a new order.
class CardOrder
{
public:
    explicit CardOrder(QRandomGenerator &random);

    /// There must be at least one card.
    void start(int revisiontotal);
    void advance();
    int cardNumber() const { return shuffledNumbers.at(revisionindex - 1); }

private:
    QRandomGenerator &m_random;
    QList<int> shuffledNumbers;
    int revisionindex = 1;
};
