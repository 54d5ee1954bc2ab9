import QtQuick
import Planner.DrawingBoard
import Planner.Revision
import Planner.Toolkit

// The board with what stands beside it: the save bar while drawing and the report button while viewing.
Item {
    id: root

    required property MindMapBoard presenter
    readonly property DrawingBoard board: presenter.img_mc

    width: Theme.stageWidth
    height: Theme.stageHeight

    DrawingBoardView { board: root.board }

    // In the top row, between the board's tools and the corner of the recovery button.
    PanelItem {
        control: root.presenter.savepicture
        x: 252 + control.x
        y: 8
        width: 156
        height: 56

        PillButton {
            control: root.presenter.savepicture.button
            anchors.centerIn: parent
            width: parent.width
            caption: qsTr("Save")
        }
    }

    // Over the board's lower right corner, where a stored map has no drawing.
    PanelItem {
        control: root.presenter.reportmindmap
        x: root.board.x + control.x
        y: root.board.y + control.y
        width: 56
        height: 56
        visible: control.inSight && root.board.inSight

        IconButton {
            control: root.presenter.reportmindmap.button
            anchors.centerIn: parent
            height: 48
            caption: qsTr("Report this mind map")
            icon: "flag"
            fill: Theme.surface
        }
    }
}
