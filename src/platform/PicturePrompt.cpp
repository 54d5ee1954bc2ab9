/*
 * Shows a QML dialog over the app's window and reports its outcome once. open() creates the prompt
 * and the dialog, the dialog calls choose(), cancel() or fail(), and all three end in finish(),
 * which queues the completion and the prompt's deletion.
 */
#include "PicturePrompt.h"

#include "Log.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

namespace {

QQuickView *appWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *view = qobject_cast<QQuickView *>(window))
            return view;
    }
    return nullptr;
}

} // namespace

PicturePrompt::PicturePrompt(QObject *parent, PictureCompletion completion)
    : QObject(parent)
    , m_completion(std::move(completion))
{}

void PicturePrompt::open(const QString &qmlFile, QVariantMap properties, PictureCompletion completion)
{
    QQuickView *const window = appWindow();
    // Without a window the application object is the parent, and the failure is still reported
    // through the queue.
    if (!window)
        return (new PicturePrompt(qApp, std::move(completion)))->fail();

    // Owned by the art, so that a dialog still open when the app ends goes before the engine does.
    auto *prompt = new PicturePrompt(window->rootObject(), std::move(completion));
    properties["prompt"] = QVariant::fromValue(prompt);
    properties["host"] = QVariant::fromValue(window->contentItem());

    QQmlComponent component(window->engine(), QUrl("qrc:/platform/" + qmlFile));
    QObject *const dialog = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!dialog) {
        qCDebug(plannerLog) << component.errorString();
        return prompt->fail();
    }
    // The dialog goes when the prompt does.
    dialog->setParent(prompt);
}

void PicturePrompt::choose(const QUrl &picture)
{
    // A picture that is not a local file keeps its whole URL as the text.
    finish(
        {PictureOutcome::Kind::Picture, picture.isLocalFile() ? picture.toLocalFile() : picture.toString()});
}

void PicturePrompt::cancel()
{
    finish({PictureOutcome::Kind::Cancelled});
}

void PicturePrompt::fail()
{
    finish({PictureOutcome::Kind::Error});
}

void PicturePrompt::finish(const PictureOutcome &outcome)
{
    // The first outcome empties m_completion, so later ones are ignored.
    if (!m_completion)
        return;
    const auto report = [this, outcome, completion = std::exchange(m_completion, nullptr)] {
        deleteLater();
        completion(outcome);
    };
    // Queued, so the completion cannot run inside open(), and a dialog that reports while being
    // created does not lose its prompt midway.
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}
