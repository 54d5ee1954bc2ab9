import QtQuick
import Planner.DrawingBoard
import Planner.Toolkit

// The art of the DrawingBoard. What it holds exists only while the board is in sight.
PanelItem {
    id: root

    required property DrawingBoard board

    control: board
    y: board.y
    height: 666

    // A component of a Loader sees this file's ids, though qmllint in this Qt does not know it.
    // qmllint disable unqualified
    Loader {
        active: root.board.inSight && !root.board.viewing
        sourceComponent: BoardDeskView { board: root.board }
    }

    Loader {
        active: root.board.inSight && root.board.viewing
        sourceComponent: StoredPictureItem {
            objectName: "storedpicture"
            x: 46
            width: 387
            height: 600
            board: root.board
        }
    }
    // qmllint enable unqualified
}
