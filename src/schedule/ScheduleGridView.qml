pragma ComponentBehavior: Bound

import QtQuick
import Planner.Schedule
import Planner.Toolkit

// The cells of a week, with the days above them and the hours beside them.
ScheduleCanvas {
    id: root

    readonly property real cellWidth: width / grid.columns
    readonly property real cellHeight: height / grid.rows

    colours: Theme.subjectColours
    lineColour: Theme.line

    Repeater {
        model: [qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat"), qsTr("Sun")]

        Caption {
            required property string modelData
            required property int index

            x: (index + 0.5) * root.cellWidth - width / 2
            y: -20
            text: modelData
            font.pixelSize: Theme.denseSize
        }
    }

    // One text for all the hours, because each text on show costs time in every frame.
    Caption {
        x: -width - 4
        y: -8
        horizontalAlignment: Text.AlignRight
        lineHeightMode: Text.FixedHeight
        lineHeight: 4 * root.cellHeight
        text: "07:00\n08:00\n09:00\n10:00\n11:00\n12:00\n13:00\n14:00\n"
            + "15:00\n16:00\n17:00\n18:00\n19:00\n20:00\n21:00\n22:00"
        font.pixelSize: Theme.denseSize
    }

    Grid {
        rows: root.grid.rows
        flow: Grid.TopToBottom

        Repeater {
            model: root.grid.point

            TapArea {
                required property Button modelData

                objectName: modelData.objectName
                control: modelData
                width: root.cellWidth
                height: root.cellHeight
            }
        }
    }
}
