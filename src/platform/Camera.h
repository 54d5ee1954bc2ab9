#pragma once

#include "PictureOutcome.h"

#include <QTemporaryDir>

#include <optional>

class Camera
{
public:
    virtual ~Camera() = default;

    /// Lets the student take one photo. On a device without a camera it ends in an error.
    virtual void launch(PictureCompletion completion) = 0;
};

/// The device's default camera, through Qt Multimedia. Its photos last until the next launch.
class SystemCamera : public Camera
{
public:
    void launch(PictureCompletion completion) override;

private:
    std::optional<QTemporaryDir> m_folder;
};
