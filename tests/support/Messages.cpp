/*
 * Turns forms into bytes and back, and builds the replies that tests script. A reply with a status
 * in its body is an answer, while networkFailure() and turnedDown() set the failure, the latter
 * with its HTTP status too.
 */
#include "Messages.h"

#include <QUrl>

Fields fieldsOf(const QByteArray &form)
{
    Fields fields;
    for (QByteArray pair : form.split('&')) {
        // Plus signs become spaces before the percent codes are decoded, so "%2B" still yields a
        // plus. A pair without "=" gets an empty value, and the first of two equal names wins.
        const QByteArrayList halves = pair.replace('+', ' ').split('=');
        fields.emplace(QUrl::fromPercentEncoding(halves[0]), QUrl::fromPercentEncoding(halves.value(1)));
    }
    return fields;
}

QByteArray formOf(const Fields &fields)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields)
        pairs.append(name.toUtf8() + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

Fields withPositions(Fields fields, const QString &stem, int first, int count)
{
    // With stem "q", first 5 and count 2, this sets q1 to 5 and q2 to 6, replacing fields of those
    // names.
    for (int index = 0; index < count; ++index)
        fields[stem + QString::number(index + 1)] = QString::number(first + index);
    return fields;
}

HttpResult statusReply(const QString &status)
{
    return {formOf({{"success", status}})};
}

HttpResult listReply(const QStringList &positions)
{
    return {formOf({{"var1", positions.join(u',')}})};
}

HttpResult accepted()
{
    return statusReply("true");
}

HttpResult refused()
{
    return statusReply("false");
}

HttpResult networkFailure()
{
    return {.failure = "The connection dropped"};
}

HttpResult signInEnded(int status)
{
    return turnedDown(status);
}

HttpResult paused()
{
    return turnedDown(HttpStatus::TooManyRequests);
}

HttpResult turnedDown(int status)
{
    return {.failure = QString("Unexpected HTTP status %1").arg(status), .status = status};
}
