#pragma once

#include "toolkit/PointerRouter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickView>
#include <QTimer>

#include <memory>
#include <vector>

class AppStage;

/// The QML engine of the app's window, made first. It compiles the stage's art on a thread of its own while
/// the screens are made and the fonts are found, and the window then finds the art compiled.
class StageEngine : public QQmlEngine
{
public:
    StageEngine();

    /// Starts compiling one more file, which a later load of it waits for instead of compiling it again.
    void compile(const QUrl &art);

private:
    std::vector<std::unique_ptr<QQmlComponent>> m_compiling;
};

/// Makes the art that a Loader makes asynchronously in short spells between a window's frames, from the first
/// frame on: art that the first frame does not show waits until that frame is out.
class BetweenFrames : public QQmlIncubationController
{
public:
    explicit BetweenFrames(QQuickWindow &window);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void incubateSpell();

    QTimer m_spell;
    bool m_drawn = false;
};

/// The app's one window. It must be destroyed before its stage and its engine.
class StageWindow : public QQuickView
{
public:
    StageWindow(AppStage &stage, StageEngine &engine);

private:
    PointerRouter m_pointer{*this};
    BetweenFrames m_incubation{*this};
};
