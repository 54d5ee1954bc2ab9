#pragma once

#include "app/AppStage.h"
#include "drawingboard/DrawingBoard.h"

/// A screen that holds nothing but the board, with a new drawing begun on it.
class BoardHost : public Screen
{
    Q_OBJECT

public:
    explicit BoardHost(AppStage &stage)
        : Screen(stage, Frame::RevisionHome, "Bench/BoardHostView.qml")
    {}

    CONTROL(DrawingBoard, img_mc, tweener(), platform())

private:
    void setUp() override
    {
        overlay().clearAtOnce();
        stage().world.setAlpha(0);
        img_mc.startNewDrawing();
        img_mc.setY(120);
        slideIn(img_mc, Side::Right);
    }
    void park() override { img_mc.park(); }
};
