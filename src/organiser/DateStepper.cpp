/*
 * Steps a two-digit number round a range, keeping the value nowhere but in the label's text, which
 * each press parses, changes and writes back.
 */
#include "DateStepper.h"

#include "app/Numbers.h"

#include <algorithm>

DateStepper::DateStepper(QObject *parent, const QString &name, const QString &fieldName, Range range)
    : QObject(parent)
    , m_range(range)
{
    field.setObjectName(fieldName);
    down.setObjectName(name + "down");
    up.setObjectName(name + "up");
    down.arm([this] { step(-1); });
    up.arm([this] { step(1); });
}

void DateStepper::step(int by)
{
    const auto [lowest, highest] = m_range;
    // A stored date can hold anything.
    int value = std::clamp(leadingInteger(text()).value_or(lowest), lowest, highest) + by;
    // With Days, 31 + 1 gives 32 and wraps to "01"; a stored "45" is first clamped to 31.
    if (value < lowest)
        value = highest;
    else if (value > highest)
        value = lowest;
    setText(QString::number(value).rightJustified(2, u'0'));
}
