#pragma once

#include "PhotoLayer.h"
#include "platform/PictureOutcome.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"

#include <memory>
#include <variant>

class Camera;
class PhotoLibrary;
struct Devices;

class BoardPhotoPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Button, btnSave)
    CONTROL(Button, btnHelp)
    CONTROL(Button, btnExit) // Has no effect, so its art is the panel's caption.
};

/// Gets a photo onto the board from the library or the camera, and a stamped copy back into the library.
class BoardPhotoTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    BoardPhotoTools(QObject *parent, const QString &name, const Devices &platform);

    /// Also drops the outcome of whatever is still under way.
    void reset();

    CONTROL(PhotoLayer, container)
    CONTROL(Button, cameraroll)
    CONTROL(Button, camerabutton)
    CONTROL(Button, clearcamera)
    CONTROL(BoardPhotoPanel, mcPanel)
    CONTROL(Label, infoBox)
    CONTROL(Button, mcHelp)

signals:
    /// One of the buttons has been tapped.
    void used();
    /// A photo has been put on the board.
    void placed();

private:
    void arm(Button &button, void (BoardPhotoTools::*handler)());
    void onSearch();
    void onPicked(const PictureOutcome &outcome);
    void onImageLoaded(const QImage &photo);
    void onError();
    void onLaunchCameraUI();
    void onCameraClosed(const PictureOutcome &outcome);
    void clearimages() { setPhoto({}); }
    void saveImg();
    void onSave(bool added);
    void showHelp();
    void hideHelp();

    void load(const QString &file, void (BoardPhotoTools::*onLoaded)(const QImage &));
    void setPhoto(const QImage &photo);
    void report(const QString &message);
    bool isLibraryUsable() const;

    /// A completion that runs a handler unless the board has been reset, or is gone, by then.
    template<typename Outcome>
    auto later(void (BoardPhotoTools::*handler)(Outcome))
    {
        return [this, handler, drawing = std::weak_ptr(m_currentDrawing)](Outcome outcome) {
            if (!drawing.expired())
                (this->*handler)(outcome);
        };
    }

    PhotoLibrary &m_library;
    Camera &m_camera;
    std::shared_ptr<std::monostate> m_currentDrawing;
};
