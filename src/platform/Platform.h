#pragma once

#include <QString>

class Browser;
class Camera;
class HttpClient;
class PhotoLibrary;
class ProtectedStorage;
class QRandomGenerator;

/// What the app uses of the phone itself.
struct Devices
{
    ProtectedStorage &protectedStorage;
    Browser &browser;
    PhotoLibrary &photoLibrary;
    Camera &camera;
    /// For shuffling. Not for secrets.
    QRandomGenerator &random;
    /// The app's private folder, which may not exist yet.
    QString dataFolder;
};

/// All that the app uses of the world outside it. main() supplies the real things and the tests their own.
/// The network is kept apart from the devices: a screen is given the devices alone, and reaches the service
/// only through its requests.
struct Platform
{
    HttpClient &http;
    Devices devices;
};
