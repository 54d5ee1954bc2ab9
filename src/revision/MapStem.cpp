/*
 * Checks a picture name and builds its download and upload requests.
 */
#include "MapStem.h"

#include <QUrl>

MapStem::MapStem(QString text)
    : m_text(std::move(text))
{}

std::optional<MapStem> MapStem::parse(const QString &text)
{
    // The added slashes catch ".." at either end too, while "a..b" passes.
    if (text.isEmpty() || text == "false" || ('/' + text + '/').contains("/../"))
        return std::nullopt;
    return MapStem(text);
}

HttpRequest MapStem::download() const
{
    // Slashes stay as path separators here; in the upload's query they are encoded.
    return {HttpRequest::Method::Get, '/' + QUrl::toPercentEncoding(filename(), "/")};
}

HttpRequest MapStem::upload(const QByteArray &jpeg) const
{
    return {HttpRequest::Method::Post, "/save_img.php?name=" + QUrl::toPercentEncoding(filename()),
            "application/octet-stream", jpeg};
}
