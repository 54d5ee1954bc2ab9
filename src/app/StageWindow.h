#pragma once

#include "toolkit/PointerRouter.h"

#include <QQuickView>

class AppStage;

/// The app's one window. It must be destroyed before its stage.
class StageWindow : public QQuickView
{
public:
    explicit StageWindow(AppStage &stage);

private:
    PointerRouter m_pointer{*this};
};
