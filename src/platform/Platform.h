#pragma once

#include <QString>

class Browser;
class Camera;
class HttpClient;
class PhotoLibrary;
class ProtectedStorage;
class QRandomGenerator;

/// All that the app uses of the world outside it. main() supplies the real things and the tests their own.
struct Platform
{
    HttpClient &http;
    ProtectedStorage &protectedStorage;
    Browser &browser;
    PhotoLibrary &photoLibrary;
    Camera &camera;
    /// For shuffling. Not for secrets.
    QRandomGenerator &random;
    /// The app's private folder, which may not exist yet.
    QString dataFolder;
};
