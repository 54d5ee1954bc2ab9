import QtQuick
import Planner.App
import Planner.DrawingBoard

ScreenArt {
    id: root

    required property var screen

    DrawingBoardView { board: root.screen.img_mc }
}
