/*
 * Lets the student pick a picture through a PicturePrompt, and saves pictures as numbered JPEG
 * files on a worker thread, with whenDone() bringing the result back.
 */
#include "PhotoLibrary.h"

#include "Background.h"
#include "PicturePrompt.h"

#include <QDir>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int JpegQuality = 95;

bool writeNewFile(const QDir &folder, const QImage &picture)
{
    if (!folder.mkpath("."))
        return false;
    for (int number = 1;; ++number) {
        QFile file(folder.filePath(QString("Student Planner %1.jpg").arg(number)));
        // NewOnly makes checking and creating one step. If numbers 1 and 2 are taken, both opens
        // fail and 3 is used.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const bool written = picture.save(&file, "JPEG", JpegQuality) && file.flush();
            // A half-written picture is not left behind.
            if (!written)
                file.remove();
            return written;
        }
        // The open failed though the name is free, so a higher number would not help and the loop
        // would never end.
        if (!file.exists())
            return false;
    }
}

QString readablePatterns()
{
    QStringList patterns;
    // Both cases are listed because file patterns can be case-sensitive: "*.png *.PNG".
    for (const QString suffix : QImageReader::supportedImageFormats())
        patterns << "*." + suffix << "*." + suffix.toUpper();
    return patterns.join(u' ');
}

} // namespace

FolderPhotoLibrary::FolderPhotoLibrary(QString folder)
    : m_folder(std::move(folder))
{}

void FolderPhotoLibrary::browse(PictureCompletion completion)
{
    const QString start = QDir(m_folder).exists() ? m_folder : QDir::homePath();
    PicturePrompt::open("PictureDialog.qml",
                        {{"folder", QUrl::fromLocalFile(start)}, {"patterns", readablePatterns()}},
                        std::move(completion));
}

void FolderPhotoLibrary::add(const QImage &picture, std::function<void(bool)> completion)
{
    whenDone(*this, QtConcurrent::run(writeNewFile, QDir(m_folder), picture), std::move(completion));
}
