pragma ComponentBehavior: Bound

import QtQuick
import Planner.Toolkit
import Planner.Tutor

// The sheet's rows under their headings, on a card as tall as the rows that show.
Card {
    id: root

    required property OverviewSheet sheet
    readonly property list<string> columnNames: [
        qsTr("Aut 1"), qsTr("Aut 2"), qsTr("Spr 1"), qsTr("Spr 2"), qsTr("Sum 1"), qsTr("Sum 2"),
        qsTr("Target"), qsTr("KS2")
    ]
    readonly property int lockableColumns: 7
    readonly property real cellWidth: 45
    readonly property real nameWidth: width - columnNames.length * cellWidth
    readonly property real rowHeight: 39

    height: rows.y + rows.height + 1
    radius: 6

    Repeater {
        model: root.columnNames

        Item {
            id: column

            required property string modelData
            required property int index

            x: root.nameWidth + index * width
            width: root.cellWidth

            Rectangle {
                width: Theme.lines(1)
                height: root.height
                color: Theme.line
            }
            PlainText {
                width: column.width
                height: rows.y
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: column.modelData
                color: Theme.soft
                font.pixelSize: Theme.denseSize
            }
        }
    }
    Repeater {
        model: root.sheet.data.length * root.lockableColumns

        Padlock {
            id: padlock

            required property int index

            control: root.sheet.padlock[index]
            x: root.nameWidth + (index % root.lockableColumns + 1) * root.cellWidth - width - 1
            y: rows.y + Math.floor(index / root.lockableColumns) * root.rowHeight + 2
            width: 11

            Rectangle {
                z: -1
                x: padlock.width + 1 - width
                y: -1
                width: root.cellWidth - 1
                height: root.rowHeight - 1
                color: Theme.paper
                visible: padlock.marked
            }
        }
    }
    Column {
        id: rows
        y: 32

        Repeater {
            model: root.sheet.data

            OverviewRowView {
                width: root.width
                height: root.rowHeight
                columnNames: root.columnNames
                nameWidth: root.nameWidth
                cellWidth: root.cellWidth
            }
        }
    }
}
