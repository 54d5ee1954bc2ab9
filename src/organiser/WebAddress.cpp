/*
 * Turns typed text into a web page's URL, or into nothing if it is not one.
 */
#include "WebAddress.h"

#include <QRegularExpression>

namespace {

bool hasScheme(const QString &address)
{
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    // A host with a port also looks like a scheme: "a.b:80" matches the first pattern, and this
    // one rules it out so that http is put before it.
    static const QRegularExpression hostAndPort(R"(^[^:.]+\.[^:]+:[0-9]+([/?#]|$))");
    return address.contains(scheme) && !address.contains(hostAndPort);
}

} // namespace

std::optional<QUrl> webPageAt(const QString &address)
{
    const QString typed = address.trimmed();
    const QUrl url(hasScheme(typed) ? typed : "http://" + typed);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    return isWeb && url.isValid() && !url.host().isEmpty() ? std::optional(url) : std::nullopt;
}
