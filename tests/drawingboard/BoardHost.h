#pragma once

#include "app/AppStage.h"
#include "drawingboard/DrawingBoard.h"

/// A screen that holds nothing but the board, and starts a new drawing on it. Its art is
/// "Tests/BoardHostView.qml", which a program that uses it adds to its resources.
class BoardHost : public Screen
{
    Q_OBJECT

public:
    explicit BoardHost(AppStage &stage);

    CONTROL(DrawingBoard, img_mc, tweener(), platform())

private:
    void setUp() override;
    void park() override { img_mc.park(); }
};
