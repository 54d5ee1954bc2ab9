import QtQuick
import Planner.Toolkit

// A column that scrolls when it is taller than this item, with a bar to show that it does.
Item {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias contentHeight: column.height

    width: parent.width
    onVisibleChanged: view.contentY = 0

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: column.height
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: root.width
        }
    }

    RoundBox {
        x: root.width + 6
        y: view.visibleArea.yPosition * root.height
        width: 4
        height: view.visibleArea.heightRatio * root.height
        radius: 2
        color: Theme.edge
        visible: view.interactive
    }
}
