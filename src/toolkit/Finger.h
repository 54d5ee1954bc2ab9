#pragma once

#include <QPointingDevice>
#include <QSinglePointEvent>

/// Whether a press, move or release was made by a finger on the screen, read off the device that made it.
///
/// Qt Quick hands a finger to an item that takes no touch as a mouse event of its own making: a
/// `QSinglePointEvent` of a mouse's type that is no `QMouseEvent`. So a mouse's press, move or release is
/// read through `QSinglePointEvent`, never cast to `QMouseEvent`.
inline bool isFinger(const QSinglePointEvent &event)
{
    const QPointingDevice *device = event.pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}
