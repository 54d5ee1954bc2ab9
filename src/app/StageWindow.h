#pragma once

#include <QQuickView>

class AppStage;

/// The app's one window. It must be destroyed before its stage.
class StageWindow : public QQuickView
{
public:
    explicit StageWindow(AppStage &stage);
};
