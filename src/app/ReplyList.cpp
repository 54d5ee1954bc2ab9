#include "ReplyList.h"

#include "FieldTextCodec.h"
#include "Numbers.h"

namespace {

std::optional<QString> variable(const QByteArray &pairs, const QByteArray &name)
{
    const QByteArray marker = '&' + name + '=';
    const qsizetype found = pairs.indexOf(marker);
    if (found < 0)
        return std::nullopt;
    const qsizetype start = found + marker.size();
    QByteArray value = pairs.mid(start, pairs.indexOf('&', start) - start);
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value.replace('+', ' ')));
}

} // namespace

ReplyList::ReplyList(const QByteArray &body)
{
    const QByteArray pairs = '&' + body.trimmed() + '&';
    m_success = variable(pairs, "success");
    if (const auto list = variable(pairs, "var1"))
        m_var1 = list->split(u',');
}

std::optional<int> ReplyList::number(int position) const
{
    return leadingInteger((*this)[position]);
}

QString ReplyList::decoded(int position) const
{
    return FieldTextCodec::decode((*this)[position]);
}
