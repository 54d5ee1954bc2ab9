#pragma once

#include <QStringList>

#include <chrono>

namespace school {

/// What goes back to the app.
struct Answer
{
    /// `success`, read whole.
    static Answer status(const QString &value);
    static Answer status(int value) { return status(QString::number(value)); }
    /// "true" or "false".
    static Answer verdict(bool yes) { return status(yes ? "true" : "false"); }
    static Answer accepted() { return verdict(true); }
    static Answer refused() { return verdict(false); }
    /// `var1`. A comma within a position travels as ten "@", so that it cannot shift the later ones.
    static Answer list(QStringList positions);
    static Answer httpError(int httpStatus);

    QByteArray body;
    QByteArray contentType = "application/x-www-form-urlencoded";
    int httpStatus = 200;
    QByteArray cookie;
    /// How long to keep the answer back. Other requests are served meanwhile.
    std::chrono::milliseconds delay{0};
};

} // namespace school
