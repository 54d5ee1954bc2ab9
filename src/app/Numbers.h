#pragma once

#include <QString>

#include <optional>

/// The whole number that a text begins with, after any blanks: "12b" gives 12, "7.5" gives 7, "" gives none.
/// A number too large for an int gives the largest one.
std::optional<int> leadingInteger(const QString &text);
/// The same, but none if the number lies outside the range.
std::optional<int> leadingIntegerWithin(const QString &text, int least, int most);

/// The decimal number that a text begins with, after any blanks: "7.5b" gives 7.5, ".5" gives 0.5.
std::optional<double> leadingDecimal(const QString &text);
