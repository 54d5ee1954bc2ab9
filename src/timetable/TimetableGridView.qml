pragma ComponentBehavior: Bound

import QtQuick
import Planner.Timetable
import Planner.Toolkit

Item {
    id: root

    required property TimetableGrid grid
    readonly property list<string> dayNames: [
        qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat"), qsTr("Sun")
    ]
    // A column's middle lies this far from its cell's x, however wide the cell is.
    readonly property real columnMiddle: 25.9

    Repeater {
        model: root.grid.period

        PanelItem {
            id: row

            required property PeriodRow modelData
            required property int index

            control: modelData
            y: modelData.y
            height: root.grid.cellSize.height

            Repeater {
                model: row.modelData.days

                LessonTile {
                    required property DayCell modelData

                    cell: modelData
                    x: modelData.x + root.columnMiddle - width / 2
                    width: root.grid.cellSize.width
                    height: row.height
                }
            }
            // The headings travel with the first row.
            Repeater {
                model: row.index === 0 ? row.modelData.days : []

                Caption {
                    required property DayCell modelData
                    required property int index

                    x: modelData.x + root.columnMiddle - width / 2
                    y: -32
                    visible: modelData.visible
                    text: root.dayNames[index]
                }
            }
        }
    }
}
