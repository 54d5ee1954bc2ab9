/*
 * Takes a form-encoded reply apart into a status and a list of fields. The constructor finds each
 * variable while it is still encoded, then decodes it: the status in one go, the list by a single
 * scan that splits and decodes together. The readers then work on the decoded fields by position.
 */
#include "ReplyList.h"

#include "FieldTextCodec.h"
#include "Numbers.h"

#include <algorithm>

namespace {

/// The still encoded value of a variable of the form, if it has one.
std::optional<QByteArrayView> variable(QByteArrayView pairs, QByteArrayView name)
{
    for (qsizetype start = 0; start <= pairs.size();) {
        qsizetype end = pairs.indexOf('&', start);
        if (end < 0)
            end = pairs.size();
        const QByteArrayView pair = pairs.sliced(start, end - start);
        // The size check keeps the index in bounds, and the equals sign keeps "var10=x" from
        // passing for "var1".
        if (pair.size() > name.size() && pair.startsWith(name) && pair[name.size()] == '=')
            return pair.sliced(name.size() + 1);
        start = end + 1;
    }
    return std::nullopt;
}

int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

/// Undoes the form encoding of a list, field by field, as far as `fields` fields, each cut to `longest`
/// bytes.
QStringList decodedFields(QByteArrayView value, qsizetype fields, qsizetype longest)
{
    // A byte that is not found counts as standing at the end, so the smallest of the three places
    // is where the plain run stops.
    const auto next = [value](char special, qsizetype from) {
        const qsizetype found = value.indexOf(special, from);
        return found < 0 ? value.size() : found;
    };
    QStringList decoded;
    QByteArray field;
    const auto append = [&](QByteArrayView bytes) {
        field += bytes.first(std::min(bytes.size(), longest - field.size()));
    };
    // Each place is searched for again only once the scan has passed it, which spares a long list
    // repeated searches to its end. Starting at -1 forces the first search.
    qsizetype percent = -1;
    qsizetype plus = -1;
    qsizetype comma = -1;
    for (qsizetype at = 0; at < value.size();) {
        // Plain runs go in whole.
        percent = percent < at ? next('%', at) : percent;
        plus = plus < at ? next('+', at) : plus;
        comma = comma < at ? next(',', at) : comma;
        const qsizetype special = std::min({percent, plus, comma});
        append(value.sliced(at, special - at));
        if (special == value.size())
            break;
        at = special + 1;
        char byte = value[special];
        if (byte == '+') {
            // A percent sign without two hex digits after it is kept as it stands.
            byte = ' ';
        } else if (byte == '%' && at + 1 < value.size() && hexDigit(value[at]) >= 0 &&
                   hexDigit(value[at + 1]) >= 0) {
            byte = char(hexDigit(value[at]) * 16 + hexDigit(value[at + 1]));
            at += 2;
        }
        // This looks at the decoded byte, so "%2C" ends a field just as a bare comma does.
        if (byte != ',') {
            append(QByteArrayView(&byte, 1));
            continue;
        }
        // The bytes are gathered first, so that a character spread over several escapes, such as
        // "%C2%A3", decodes whole.
        decoded.append(QString::fromUtf8(field));
        field.clear();
        if (decoded.size() == fields)
            return decoded;
    }
    // The last field has no comma after it: "a," gives "a" and "", and an empty value gives one
    // empty field.
    decoded.append(QString::fromUtf8(field));
    return decoded;
}

} // namespace

ReplyList::ReplyList(const QByteArray &body)
{
    const QByteArrayView pairs = QByteArrayView(body).trimmed();
    // Plus signs become spaces before the percent decoding, so that "%2B" stays a plus.
    if (const auto success = variable(pairs, "success")) {
        // A status may hold commas, and is read whole.
        m_success =
            QString::fromUtf8(QByteArray::fromPercentEncoding(success->toByteArray().replace('+', ' ')));
    }
    if (const auto list = variable(pairs, "var1"))
        m_var1 = decodedFields(*list, Positions, LongestPosition);
}

std::optional<int> ReplyList::number(int position) const
{
    return leadingInteger((*this)[position]);
}

QString ReplyList::decoded(int position) const
{
    return FieldTextCodec::decode((*this)[position]);
}
