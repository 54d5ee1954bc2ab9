pragma ComponentBehavior: Bound

import QtQuick
import Planner.Toolkit
import Planner.Tutor

// The record's fields and their save button, on a card.
Card {
    id: root

    required property TutorRecord record
    readonly property list<string> sanctions: [
        qsTr("Lates"), qsTr("Warnings"), qsTr("Detentions"), qsTr("Reports"), qsTr("Exclusions")
    ]

    width: Theme.contentWidth
    height: 390

    Column {
        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * x
        spacing: 12

        Grid {
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: 12

            TextBox {
                control: root.record.attendance
                width: 132
                caption: qsTr("Attendance (%)")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }
            Repeater {
                model: root.record.sanction

                TextBox {
                    required property TextField modelData
                    required property int index

                    control: modelData
                    width: 132
                    caption: root.sanctions[index]
                    inputMethodHints: Qt.ImhDigitsOnly
                }
            }
        }
        TextBox {
            control: root.record.ambitions
            caption: qsTr("My ambitions")
            lines: 2
        }
    }
    PanelItem {
        control: root.record.savesubjectprofile
        anchors.fill: parent

        PillButton {
            control: root.record.savesubjectprofile.button
            x: Theme.margin
            y: root.height - height - Theme.margin
            width: root.width - 2 * x
            caption: qsTr("Save my record")
        }
    }
}
