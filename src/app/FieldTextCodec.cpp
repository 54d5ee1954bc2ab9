/*
 * Trades awkward characters for fillers and back, with one table driving both directions. Steps
 * run in table order over the whole text, each working on the result of the one before.
 */
#include "FieldTextCodec.h"

#include <array>
#include <span>

namespace {

struct Step
{
    QString typed;
    QString sent;
    QString shown;
};

std::span<const Step> steps()
{
    // "%" must come before "+": the other way round, the "%" of a fresh "%2B" would itself be
    // replaced.
    static const std::array<Step, 6> table{{
        {",", QString(10, u'@'), ","},
        {"'", QString(10, u'-'), "'"},
        {"\"", QString(10, u'~'), "'"},
        {"%", QString(10, u'>'), "%"},
        {"+", "%2B", "+"},
        {"&", QString(14, u'£'), "&"},
    }};
    return table;
}

QString readBack(QString text, std::span<const Step> stepsToUndo)
{
    for (const Step &step : stepsToUndo)
        text.replace(step.sent, step.shown);
    return text;
}

} // namespace

QString FieldTextCodec::encode(QString text)
{
    for (const Step &step : steps())
        text.replace(step.typed, step.sent);
    return text;
}

QString FieldTextCodec::decode(QString text)
{
    return readBack(std::move(text), steps());
}

QString FieldTextCodec::decodeFourSteps(QString text)
{
    // Counts on the table's order: the first four rows are comma, apostrophe, double quote and
    // percent.
    return readBack(std::move(text), steps().first(4));
}
