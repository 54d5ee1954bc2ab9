#pragma once

#include "platform/HttpClient.h"

/// The service's name for a mind map's picture, without ".jpeg".
class MapStem
{
public:
    /// None if the text names no picture, or could lead out of the place where pictures are kept.
    static std::optional<MapStem> parse(const QString &text);

    const QString &text() const { return m_text; }
    HttpRequest download() const;
    HttpRequest upload(const QByteArray &jpeg) const;

private:
    explicit MapStem(QString text);

    QString filename() const { return m_text + ".jpeg"; }

    QString m_text;
};
