/*
 * Shows the board by itself: setUp clears the overlay, hides the world, starts a new drawing and
 * slides it in.
 */
#include "BoardHost.h"

BoardHost::BoardHost(AppStage &stage)
    : Screen(stage, Frame::RevisionHome, "Tests/BoardHostView.qml")
{}

void BoardHost::setUp()
{
    overlay().clearAtOnce();
    stage().world.setAlpha(0);
    img_mc.startNewDrawing();
    // BoardTest's Origin must match this height.
    img_mc.setY(120);
    slideIn(img_mc, Side::Right);
}
