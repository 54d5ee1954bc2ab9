/*
 * Shuffles card numbers by drawing them at random from a shrinking list, and deals them by a
 * position counted from 1. start() must come before cardNumber() or advance().
 */
#include "CardOrder.h"

#include "platform/Log.h"

#include <QRandomGenerator>

#include <numeric>

namespace {

QString joined(const QList<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(u',');
}

} // namespace

QList<int> initNumbers(int bound, QRandomGenerator &random)
{
    QList<int> candidates(bound - 1);
    std::iota(candidates.begin(), candidates.end(), 1);
    QList<int> order;
    // generateDouble() stays below 1, so the index stays in range: with 4 left, 0.99 gives 3.96,
    // cut to 3.
    while (!candidates.isEmpty())
        order.append(candidates.takeAt(qsizetype(random.generateDouble() * double(candidates.size()))));
    return order;
}

CardOrder::CardOrder(QRandomGenerator &random)
    : m_random(random)
{}

void CardOrder::start(int revisiontotal)
{
    // The bound is exclusive, so 5 cards need 6.
    shuffledNumbers = initNumbers(revisiontotal + 1, m_random);
    revisionindex = 1;
    qCDebug(plannerLog).noquote() << joined(shuffledNumbers);
}

void CardOrder::advance()
{
    if (revisionindex == shuffledNumbers.size())
        start(int(shuffledNumbers.size()));
    else
        ++revisionindex;
}
