pragma ComponentBehavior: Bound

import QtQuick
import Planner.Toolkit
import Planner.Tutor

// A subject's name and cells. The lines between the cells belong to the table, which draws each once.
PanelItem {
    id: root

    required property OverviewRow modelData
    required property list<string> columnNames
    required property real nameWidth
    required property real cellWidth

    control: modelData

    LabelText {
        control: root.modelData.subject
        x: 8
        width: root.nameWidth - 12
        height: root.height
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.denseSize
        font.weight: Font.DemiBold
    }
    Repeater {
        model: root.modelData.cell

        FieldInput {
            id: cell

            required property TextField modelData
            required property int index

            control: modelData
            x: root.nameWidth + index * width
            width: root.cellWidth
            height: root.height
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: Theme.captionSize

            Accessible.name: root.modelData.subject.text + " " + root.columnNames[index]

            Rectangle {
                anchors.fill: parent
                visible: cell.activeFocus
                color: "transparent"
                border.color: Theme.brand
                border.width: Theme.lines(2)
            }
        }
    }
    Rectangle {
        width: root.width
        height: Theme.lines(1)
        color: Theme.line
    }
}
