#pragma once

#include "PictureOutcome.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>

/// A dialog that asks for a picture. Its QML, and with it the Qt modules that it imports, is loaded only
/// when it opens. The QML is given `host`, the item that fills the app's window, and `prompt` to report on
/// how it ended.
class PicturePrompt : public QObject
{
    Q_OBJECT

public:
    /// Opens a QML file of this folder over the app's window.
    static void open(const QString &qmlFile, QVariantMap properties, PictureCompletion completion);

    Q_INVOKABLE void choose(const QUrl &picture);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void fail();

private:
    PicturePrompt(QObject *parent, PictureCompletion completion);

    void finish(const PictureOutcome &outcome);

    PictureCompletion m_completion;
};
