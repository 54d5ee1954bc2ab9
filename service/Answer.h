#pragma once

#include <QStringList>

#include <chrono>
#include <functional>

namespace school {

class Call;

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
    /// An answer made after work too slow for the thread that serves requests, such as hashing a password.
    /// `work` runs on another thread and must touch nothing that others use; `then` makes the answer on the
    /// serving thread once the work is done, with the same request, in a transaction of its own.
    static Answer after(std::function<void()> work, std::function<Answer(Call &)> then);

    QByteArray body;
    QByteArray contentType = "application/x-www-form-urlencoded";
    int httpStatus = 200;
    QByteArray cookie;
    /// How long to keep the answer back. Other requests are served meanwhile.
    std::chrono::milliseconds delay{0};
    std::function<void()> work;
    /// Whether the work holds much memory while it runs, such as a picture's decoding, so that it waits for
    /// one of a few threads.
    bool large = false;
    std::function<Answer(Call &)> then;
};

} // namespace school
