#pragma once

#include <QString>

#include <functional>

/// How asking the student for a picture ended.
struct PictureOutcome
{
    enum class Kind { Picture, Cancelled, Error };

    Kind kind = Kind::Error;
    /// Where the picture can be read. Nothing is known yet about what the file holds.
    QString file;
};

/// Runs once, and never before the call that it was given to has returned.
using PictureCompletion = std::function<void(const PictureOutcome &)>;
