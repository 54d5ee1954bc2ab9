#pragma once

#include "PictureOutcome.h"

#include <QObject>

class QImage;

class PhotoLibrary
{
public:
    virtual ~PhotoLibrary() = default;

    virtual bool canBrowse() const = 0;
    virtual bool canAdd() const = 0;

    /// Lets the student choose one picture.
    virtual void browse(PictureCompletion completion) = 0;
    /// The completion runs later, and learns whether the picture was added.
    virtual void add(const QImage &picture, std::function<void(bool added)> completion) = 0;
};

/// A folder of pictures, browsed with the system's dialog. Adding never overwrites a file.
class FolderPhotoLibrary : public QObject, public PhotoLibrary
{
public:
    /// The folder need not exist yet.
    explicit FolderPhotoLibrary(QString folder);

    bool canBrowse() const override { return true; }
    bool canAdd() const override { return !m_folder.isEmpty(); }
    void browse(PictureCompletion completion) override;
    void add(const QImage &picture, std::function<void(bool added)> completion) override;

private:
    QString m_folder;
};
