/*
 * Checks how the drawing board takes a photo from the library or the camera, fits it under the
 * strokes, saves it and removes it again. A typical board test sets the outcome that the test
 * device will give, taps the button that asks for it, then reads board pixels, the info box and
 * the controls in view. The outcome has to be in place before the tap. Test pictures are half red
 * and half blue, so one pixel from each half shows which way a photo was turned. The last three
 * tests use a real folder library and the system camera instead.
 */
#include "BoardTest.h"

#include "drawingboard/PhotoLayer.h"
#include "platform/Camera.h"
#include "platform/PhotoLibrary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QThreadPool>
#include <QtEndian>

namespace {

/// Red on the left, blue on the right.
QImage twoColours(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y) {
        // Integer division leaves the middle column of an odd width blue: of 5 columns, 5 / 2 = 2
        // are red.
        for (int x = 0; x < size.width() / 2; ++x)
            picture.setPixel(x, y, 0xFFFF0000);
    }
    return picture;
}

/// A JPEG that says that it is to be shown turned a quarter anticlockwise.
QByteArray turnedJpeg(const QImage &picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 100);
    // Exif with one entry, orientation 8.
    const QByteArray exif =
        QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x08\0\0\0\0\0\0", 32);
    QByteArray segment("\xFF\xE1");
    // The length of a JPEG segment is big-endian and counts its own two bytes: 32 + 2 = 34. That
    // fits the low byte, so the high one is zero.
    segment.append(char(0)).append(char(exif.size() + 2)).append(exif);
    // A JPEG starts with a two-byte marker that must stay first, so the segment goes in at offset
    // 2.
    return jpeg.insert(2, segment);
}

/// The header of a picture far larger than any photo, with nothing after it.
QByteArray enormousBmp()
{
    // 14 bytes of file header and 40 of picture header make 54, which is also where the pixels
    // would begin.
    QByteArray bmp(54, '\0');
    const auto put = [&](int at, quint32 value) { qToLittleEndian(value, bmp.data() + at); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, 54);
    put(10, 54);
    put(14, 40);
    // 30000 by 30000 pixels of 3 bytes come to 2.7 GB, which a decoder would have to reserve if it
    // went by the header.
    put(18, 30000);
    put(22, 30000);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(24, bmp.data() + 28);
    return bmp;
}

/// What the combo boxes under an item show.
QStringList comboTexts(const QQuickItem &item)
{
    QStringList texts;
    for (const QQuickItem *child : item.childItems()) {
        // The combo box type is private to Qt Quick Controls, so it is recognised by class name. A
        // hidden one adds no text of its own, but its children are still searched.
        if (child->inherits("QQuickComboBox") && child->isVisible())
            texts << child->property("displayText").toString();
        texts << comboTexts(*child);
    }
    return texts;
}

/// How much of the picture is not blue right of the middle, where the stamp reaches.
int stampedIn(const QImage &picture, QPoint boardOrigin)
{
    // The area is given in board coordinates, and boardOrigin is where the picture's top left
    // corner lies on the board. With an origin of (25, -97), board point (250, 150) is picture
    // pixel (225, 247). The comparison is exact, so the area must hold pure blue wherever there is
    // no stamp; strokes drawn at y = 100 stay above it.
    int stamped = 0;
    for (int y = 150; y < 450; ++y) {
        for (int x = 250; x < 420; ++x)
            stamped += picture.pixel(QPoint(x, y) - boardOrigin) != 0xFF0000FF;
    }
    return stamped;
}

} // namespace

class PhotosTest : public BoardTest
{
protected:
    void choosePhoto(const QImage &picture)
    {
        device.photoLibrary.offer(picture);
        app.tap("cameraroll");
    }

    // Offers raw bytes as a file, for pictures whose decoding is under test. A failed assertion
    // here leaves only this helper, and the calling test runs on.
    void chooseFile(const QByteArray &contents)
    {
        QFile file(m_folder.filePath("photo"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // Closing flushes the bytes, so that the tap finds the whole file.
        file.close();
        device.photoLibrary.outcome = {PictureOutcome::Kind::Picture, file.fileName()};
        app.tap("cameraroll");
    }

    QString message() { return app.text("infoBox"); }

private:
    QTemporaryDir m_folder;
};

TEST_F(PhotosTest, APhotoIs430WideAndAWideOneIsTurned)
{
    struct Case
    {
        QSize size;
        QRect shown;
        QPoint red, blue;
    };
    // Photos are centred on x = 240 and y = 333. 400x800 scales to 430x860 and is cut to the 666
    // rows of the board; 500x500 becomes 430x430, starting at (666 - 430) / 2 = 118. The red left
    // half of the wide and the square picture ends up on top, which is a quarter turn clockwise.
    const Case cases[] = {
        {{400, 800}, {25, 0, 430, 666}, {100, 333}, {400, 333}},
        {{800, 400}, {25, 0, 430, 666}, {240, 100}, {240, 600}},
        {{500, 500}, {25, 118, 430, 430}, {240, 200}, {240, 500}},
    };
    for (const Case &photo : cases) {
        choosePhoto(twoColours(photo.size));
        app.savePicture(QString("board-photo-%1x%2").arg(photo.size.width()).arg(photo.size.height()));
        // The photo starts at x = 25 and runs past the right edge of the board, so the expected
        // area is cut to the board: 405 of the 430 columns remain.
        EXPECT_EQ(inked(), photo.shown & QRect(0, 0, 430, 666))
            << photo.size.width() << "x" << photo.size.height();
        EXPECT_EQ(colourAt(photo.red.x(), photo.red.y()), Red)
            << photo.size.width() << "x" << photo.size.height();
        EXPECT_EQ(colourAt(photo.blue.x(), photo.blue.y()), Blue)
            << photo.size.width() << "x" << photo.size.height();
        EXPECT_TRUE(app.shows("clearcamera"));
        EXPECT_EQ(message(), "");
    }
}

TEST_F(PhotosTest, ThePhotoLiesUnderTheDrawingAndOutlastsUndo)
{
    draw({{100, 100}, {300, 100}});
    choosePhoto(twoColours({400, 800}));
    // The stroke was there before the photo, yet it shows on top: layers decide, not the order in
    // which things were added.
    EXPECT_EQ(colourAt(200, 100), Black);
    draw({{100, 200}, {300, 200}});
    EXPECT_EQ(colourAt(200, 200), Black);
    app.tap("clearall");
    EXPECT_EQ(colourAt(200, 200), Red);

    // A rubber stroke covers it.
    choosePen("buttonrub");
    draw({{100, 300}, {300, 300}});
    EXPECT_EQ(colourAt(150, 300), White);

    app.tap("clearcamera");
    EXPECT_FALSE(app.shows("clearcamera"));
    // The rubber stroke is still on the board after the photo has gone, and undo takes it away.
    app.tap("cleargraphics");
    EXPECT_EQ(inked(), QRect());
}

TEST_F(PhotosTest, AStartedPickRemovesThePhotoAndACancelLeavesItSo)
{
    choosePhoto(twoColours({400, 800}));
    // Only the outcome changes, so the tap itself has to remove the photo that is already on the
    // board.
    device.photoLibrary.outcome = {PictureOutcome::Kind::Cancelled};
    app.tap("cameraroll");
    EXPECT_EQ(inked(), QRect());
    EXPECT_EQ(message(), "Search canceled");
    EXPECT_TRUE(app.shows("mcPanel"));
    EXPECT_FALSE(app.shows("clearcamera"));

    // A new photo is needed first, or the empty board below would prove nothing about the camera.
    choosePhoto(twoColours({400, 800}));
    device.camera.outcome = {PictureOutcome::Kind::Error};
    app.tap("camerabutton");
    EXPECT_EQ(inked(), QRect());
    EXPECT_EQ(message(), "") << "the camera says nothing";
}

TEST_F(PhotosTest, APhotoThatComesAfterANewDrawingHasStartedIsDropped)
{
    for (const QString button : {"cameraroll", "camerabutton"}) {
        device.photoLibrary.offer(twoColours({400, 800}));
        device.camera.offer(twoColours({400, 800}));
        // The tap is not settled yet, so the new drawing starts while the answer is still on its
        // way; settling afterwards lets it arrive.
        app.tapAndFreeze(button);
        board().startNewDrawing();
        app.settle();
        EXPECT_EQ(inked(), QRect()) << button;
        EXPECT_FALSE(app.shows("clearcamera")) << button;
    }
}

TEST_F(PhotosTest, ABrokenOrEnormousPictureIsAGalleryError)
{
    for (const QByteArray &contents : {QByteArray("not a picture"), enormousBmp()}) {
        chooseFile(contents);
        EXPECT_EQ(message(), "Gallery error. You can only load from Gallery.");
        EXPECT_EQ(inked(), QRect());
        EXPECT_FALSE(app.shows("clearcamera"));
    }
    // An error from the library itself gives the same message as a file that cannot be loaded.
    device.photoLibrary.outcome = {PictureOutcome::Kind::Error};
    app.tap("cameraroll");
    EXPECT_EQ(message(), "Gallery error. You can only load from Gallery.");
}

TEST_F(PhotosTest, APhotoIsTurnedAsItsFileSays)
{
    // Stored wide, red on the left; shown tall, red at the bottom. Taken as wide, it would be turned the
    // other way.
    chooseFile(turnedJpeg(twoColours({400, 200})));
    EXPECT_EQ(inked(), QRect(25, 0, 430, 666) & QRect(0, 0, 430, 666));
    // JPEG is lossy, so the colours are compared with limits and not exactly.
    const QRgb top = colourAt(240, 200);
    EXPECT_GT(qBlue(top), 200);
    EXPECT_LT(qRed(top), 60);
    const QRgb bottom = colourAt(240, 500);
    EXPECT_GT(qRed(bottom), 200);
    EXPECT_LT(qBlue(bottom), 60);
}

TEST_F(PhotosTest, TheCameraPlacesItsPhoto)
{
    device.camera.offer(twoColours({400, 800}));
    app.tap("camerabutton");
    EXPECT_EQ(colourAt(100, 333), Red);
    EXPECT_TRUE(app.shows("clearcamera"));

    // Cancelled, it leaves the board without a photo.
    device.camera.outcome = {PictureOutcome::Kind::Cancelled};
    app.tap("camerabutton");
    EXPECT_EQ(inked(), QRect());
}

TEST_F(PhotosTest, SavingAddsTheWholeStampedPhotoAndNothingElse)
{
    choosePhoto(twoColours({400, 800}));
    draw({{100, 100}, {300, 100}});
    app.tap("mcPanel.btnSave");
    EXPECT_EQ(message(), "Image saved");
    EXPECT_TRUE(app.shows("mcPanel"));
    app.savePicture("board-photo-saved");

    ASSERT_EQ(device.photoLibrary.added.size(), 1);
    const QImage added = device.photoLibrary.added.first().convertToFormat(QImage::Format_RGB32);
    // The saved photo has its full height of 860, not only the 666 rows that the board shows.
    EXPECT_EQ(added.size(), QSize(430, 860));
    EXPECT_EQ(added.pixel(0, 0), Red);
    EXPECT_EQ(added.pixel(429, 859), Blue);
    // The board cuts off (860 - 666) / 2 = 97 rows at the top, so this pixel is board point (125,
    // 100), which lies on the stroke.
    EXPECT_EQ(added.pixel(100, 197), Red) << "no stroke";
    // The stamp is in it, and stays on the board.
    EXPECT_GT(stampedIn(added, {25, -97}), 500);
    EXPECT_GT(stampedIn(board().picture(), {}), 500);

    // Without a photo the picture is the stamp alone.
    app.tap("clearcamera");
    app.tap("mcPanel.btnSave");
    ASSERT_EQ(device.photoLibrary.added.size(), 2);
    const QImage stamp = device.photoLibrary.added.last();
    EXPECT_LT(stamp.width(), 300);
    EXPECT_LT(stamp.height(), 300);
    // A stamp picture that was blank would pass the size checks, so its ink has to span over half
    // the width.
    EXPECT_GT(inkedIn(stamp.convertToFormat(QImage::Format_RGB32)).width(), stamp.width() / 2);

    // A library photo hides the stamp again.
    choosePhoto(twoColours({400, 800}));
    EXPECT_EQ(stampedIn(board().picture(), {}), 0);
}

TEST_F(PhotosTest, ARefusedSaveBringsThePanelBackWithoutSayingSaved)
{
    choosePhoto(twoColours({400, 800}));
    device.photoLibrary.full = true;
    app.tap("mcPanel.btnSave");
    EXPECT_TRUE(app.shows("mcPanel"));
    EXPECT_EQ(message(), "");
}

TEST_F(PhotosTest, HelpHidesThePhotoButNotTheDrawing)
{
    choosePhoto(twoColours({400, 800}));
    draw({{100, 100}, {300, 100}});
    app.tap("mcPanel.btnHelp");
    app.savePicture("board-photo-help");
    EXPECT_TRUE(app.shows("mcHelp"));
    // (420, 100) lies in the blue half of the photo and away from the stroke, so white means that
    // the photo is hidden; (200, 100) is on the stroke.
    EXPECT_EQ(shown().pixel(420, 100), White);
    EXPECT_EQ(shown().pixel(200, 100), Black);
    app.tap("mcHelp");
    EXPECT_FALSE(app.shows("mcHelp"));
    EXPECT_EQ(colourAt(420, 100), Blue);
}

TEST_F(PhotosTest, WithoutALibraryThereAreNoPhotoButtons)
{
    device.photoLibrary.available = false;
    // The library is switched off after the board was set up, and the new drawing makes the board
    // take notice.
    board().startNewDrawing();
    app.settle();
    EXPECT_EQ(message(), "Camera Roll browsing or saving not supported.");
    for (const QString button : {"cameraroll", "camerabutton", "clearcamera"})
        EXPECT_FALSE(app.shows(button)) << button.toStdString();
    app.tap("mcPanel.btnSave");
    app.tap("mcPanel.btnHelp");
    EXPECT_FALSE(app.shows("mcHelp"));
    EXPECT_TRUE(device.photoLibrary.added.isEmpty());
}

TEST(PhotoFolder, AddingNeverOverwritesAFile)
{
    QTemporaryDir home;
    const QString folder = home.filePath("Pictures");
    FolderPhotoLibrary library(folder);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);

    QDir().mkpath(folder);
    QFile existing(folder + "/Student Planner 1.jpg");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // These bytes are no picture, so any overwriting would show when they are read back.
    existing.write("kept");
    existing.close();

    QList<bool> outcomes;
    for (int i = 0; i < 2; ++i) {
        library.add(picture, [&](bool added) { outcomes.append(added); });
        // The picture is added on a pool thread and the outcome is posted back to this one.
        // Waiting alone would leave the callback undelivered.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(outcomes, QList<bool>({true, true}));
    QFile kept(folder + "/Student Planner 1.jpg");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    // Number 1 is taken, so the two additions get 2 and 3. Reading the sizes back also shows that
    // both files are complete enough to decode.
    for (const QString name : {"Student Planner 2.jpg", "Student Planner 3.jpg"})
        EXPECT_EQ(QImage(folder + "/" + name).size(), QSize(40, 30)) << name.toStdString();
}

TEST_F(PhotosTest, WithoutACameraTheSystemCameraEndsInAnError)
{
    // The multimedia library complains of the missing sound server on its own.
    static QtMessageHandler failing = nullptr;
    // A message handler is a plain function pointer and cannot capture, so the previous handler is
    // kept in a static variable. Everything but the sound server's complaint is passed on to it.
    failing =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith("PulseAudioService"))
                failing(type, context, message);
        });
    // The guard puts the handler back even when the assertion below ends the test early.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(failing); });

    SystemCamera camera;
    std::optional<PictureOutcome> outcome;
    camera.launch([&](const PictureOutcome &ended) { outcome = ended; });
    app.settle();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, PictureOutcome::Kind::Error);
}

TEST_F(PhotosTest, ThePicturesFolderIsBrowsedInTheSystemDialog)
{
    QTemporaryDir home;
    FolderPhotoLibrary library(home.path());
    std::optional<PictureOutcome> outcome;
    library.browse([&](const PictureOutcome &ended) { outcome = ended; });
    app.settle();
    app.savePicture("board-photo-dialog");
    // No outcome may be reported while the dialog is still open.
    EXPECT_FALSE(outcome);
    // value(0) gives null when there is no window, and the assertion then stops the test before it
    // is used.
    const auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::topLevelWindows().value(0));
    ASSERT_TRUE(window);
    EXPECT_EQ(comboTexts(*window->contentItem()), QStringList({"Pictures"})) << "The filter, by its name";
    app.pressKey(Qt::Key_Escape);
    app.settle();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, PictureOutcome::Kind::Cancelled);
}
