/*
 * Reads the number at the start of a text by an anchored pattern; whole numbers pass through a
 * double, so that a long run of digits can be clamped.
 */
#include "Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

std::optional<double> leadingMatch(const QRegularExpression &number, const QString &text)
{
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? std::optional(match.capturedView().toDouble()) : std::nullopt;
}

} // namespace

std::optional<int> leadingInteger(const QString &text)
{
    static const QRegularExpression integer(R"(^\s*[-+]?[0-9]+)");
    constexpr double largest = std::numeric_limits<int>::max();
    const std::optional<double> value = leadingMatch(integer, text);
    // The clamp comes before the cast, as casting a double beyond int's range is undefined:
    // "-9999999999" gives -2147483647.
    return value ? std::optional(int(std::clamp(*value, -largest, largest))) : std::nullopt;
}

std::optional<int> leadingIntegerWithin(const QString &text, int least, int most)
{
    const std::optional<int> value = leadingInteger(text);
    // Both bounds count as inside.
    return value && least <= *value && *value <= most ? value : std::nullopt;
}

std::optional<double> leadingDecimal(const QString &text)
{
    static const QRegularExpression decimal(R"(^\s*[-+]?([0-9]+(\.[0-9]+)?|\.[0-9]+))");
    return leadingMatch(decimal, text);
}
