/*
 * Runs the photo buttons and carries each picture from the library or camera to the container.
 * Browsing, shooting, reading and saving finish later, so their handlers are wrapped by later(),
 * which ties them to the token in m_currentDrawing. A reset swaps the token, and outcomes that
 * belong to the old one are dropped. Until the first reset there is no token, so no outcome would
 * get through.
 */
#include "BoardPhotoTools.h"

#include "platform/Background.h"
#include "platform/Camera.h"
#include "platform/PhotoLibrary.h"
#include "platform/Platform.h"

#include <QtConcurrent/QtConcurrentRun>

BoardPhotoTools::BoardPhotoTools(QObject *parent, const QString &name, const Devices &platform)
    : QObject(parent)
    , m_library(platform.photoLibrary)
    , m_camera(platform.camera)
{
    setObjectName(name);
    arm(cameraroll, &BoardPhotoTools::onSearch);
    arm(camerabutton, &BoardPhotoTools::onLaunchCameraUI);
    arm(clearcamera, &BoardPhotoTools::clearimages);
    arm(mcPanel.btnSave, &BoardPhotoTools::saveImg);
    arm(mcPanel.btnHelp, &BoardPhotoTools::showHelp);
    arm(mcHelp, &BoardPhotoTools::hideHelp);
}

void BoardPhotoTools::arm(Button &button, void (BoardPhotoTools::*handler)())
{
    // The signal goes out even when the library is unusable and the handler is skipped, so a text
    // entry still ends on the tap.
    button.arm([this, handler] {
        emit used();
        if (isLibraryUsable())
            (this->*handler)();
    });
}

void BoardPhotoTools::reset()
{
    // This lets go of the old token, the only strong reference to it, so the weak pointers held by
    // pending completions expire.
    m_currentDrawing = std::make_shared<std::monostate>();
    clearimages();
    container.setStamped(false);
    hideHelp();
    cameraroll.setVisible(isLibraryUsable());
    camerabutton.setVisible(isLibraryUsable());
    report(isLibraryUsable() ? QString() : tr("Camera Roll browsing or saving not supported."));
}

// The panel stays hidden while the library is open. Picked, cancelled and failed outcomes all end
// in report(), which shows it again.
void BoardPhotoTools::onSearch()
{
    clearimages();
    mcPanel.hide();
    infoBox.clear();
    m_library.browse(later(&BoardPhotoTools::onPicked));
}

void BoardPhotoTools::onPicked(const PictureOutcome &outcome)
{
    switch (outcome.kind) {
    case PictureOutcome::Kind::Picture:
        return load(outcome.file, &BoardPhotoTools::onImageLoaded);
    case PictureOutcome::Kind::Cancelled:
        return report(tr("Search canceled"));
    case PictureOutcome::Kind::Error:
        return onError();
    }
}

void BoardPhotoTools::onImageLoaded(const QImage &photo)
{
    // A file that could not be read as a picture arrives here as a null image.
    if (photo.isNull())
        return onError();
    setPhoto(photo);
    container.setStamped(false);
    report({});
}

void BoardPhotoTools::onError()
{
    report(tr("Gallery error. You can only load from Gallery."));
}

void BoardPhotoTools::onLaunchCameraUI()
{
    clearimages();
    m_camera.launch(later(&BoardPhotoTools::onCameraClosed));
}

void BoardPhotoTools::onCameraClosed(const PictureOutcome &outcome)
{
    if (outcome.kind == PictureOutcome::Kind::Picture)
        load(outcome.file, &BoardPhotoTools::setPhoto);
}

void BoardPhotoTools::saveImg()
{
    mcPanel.hide();
    infoBox.clear();
    // The stamp has to be on before picture() is called for the copy to carry it.
    container.setStamped(true);
    m_library.add(container.picture(), later(&BoardPhotoTools::onSave));
}

void BoardPhotoTools::onSave(bool added)
{
    report(added ? tr("Image saved") : QString());
}

void BoardPhotoTools::showHelp()
{
    mcHelp.show();
    container.hide();
}

void BoardPhotoTools::hideHelp()
{
    mcHelp.hide();
    container.show();
}

void BoardPhotoTools::load(const QString &file, void (BoardPhotoTools::*onLoaded)(const QImage &))
{
    // The file is read on a pool thread, so a large photo does not hold up the interface.
    whenDone(*this, QtConcurrent::run(PhotoLayer::read, file), later(onLoaded));
}

// A null image clears the board's photo. It hides the clear button and emits no placed, so
// clearing leaves the stacking of the instruments alone.
void BoardPhotoTools::setPhoto(const QImage &photo)
{
    container.setPhoto(photo);
    clearcamera.setVisible(!photo.isNull());
    if (!photo.isNull())
        emit placed();
}

void BoardPhotoTools::report(const QString &message)
{
    infoBox.setText(message);
    mcPanel.show();
}

bool BoardPhotoTools::isLibraryUsable() const
{
    return m_library.canBrowse() && m_library.canAdd();
}
