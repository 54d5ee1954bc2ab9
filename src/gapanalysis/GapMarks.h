#pragma once

#include <QString>

/// How well a question went. Each value is a look of an overview slot's band.
enum class MarkBand { None = 1, BelowHalf, HalfOrMore, ThreeQuartersOrMore };

/// Scores and maximum marks. They may have fractions, and NaN stands for one that is not known.
namespace GapMarks {

/// As the service writes one: the whole text is the number. The empty text is 0, and "7a" is NaN.
double fromReply(const QString &text);
/// As a student types one: the whole number that the text begins with, or NaN.
double fromTyping(const QString &text);
/// The shortest text that reads back the same: "7", "7.5", "NaN".
QString toText(double mark);

MarkBand band(double score, double maximum);

} // namespace GapMarks
