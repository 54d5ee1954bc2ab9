#include "GapMarks.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace GapMarks {

namespace {

constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

double finiteNumber(QStringView text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? value : Unknown;
}

} // namespace

double fromReply(const QString &text)
{
    return text.isEmpty() ? 0 : finiteNumber(text);
}

double fromTyping(const QString &text)
{
    static const QRegularExpression wholeNumber("^-?[0-9]+");
    return finiteNumber(wholeNumber.match(text).captured());
}

QString toText(double mark)
{
    return std::isnan(mark) ? "NaN" : QString::number(mark, 'f', QLocale::FloatingPointShortest);
}

MarkBand band(double score, double maximum)
{
    // A maximum of 0 needs no case of its own: the share is then infinite, or NaN and so below every bound.
    const double share = score / maximum;
    if (share >= 0.75)
        return MarkBand::ThreeQuartersOrMore;
    return share >= 0.5 ? MarkBand::HalfOrMore : MarkBand::BelowHalf;
}

} // namespace GapMarks
