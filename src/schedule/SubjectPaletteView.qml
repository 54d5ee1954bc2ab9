pragma ComponentBehavior: Bound

import QtQuick
import Planner.Schedule
import Planner.Toolkit

// Four rows of four entries at the foot of the stage.
PanelItem {
    id: root

    required property SubjectPalette subjects

    control: subjects

    Repeater {
        model: root.subjects.revsub

        Item {
            id: entry

            required property PaletteEntry modelData
            required property int index
            readonly property bool plain: modelData.look === 1

            objectName: modelData.objectName
            x: 12 + index % 4 * 116
            y: 632 + Math.floor(index / 4) * 40
            width: 108
            height: 34
            visible: modelData.visible

            ButtonItem {
                id: button
                control: entry.modelData.schedulesubject
                anchors.fill: parent
                radius: 10
                caption: entry.modelData.code === 1 ? qsTr("No colour") : entry.modelData.scheduletitle.text

                RoundBox {
                    anchors.fill: parent
                    radius: button.radius
                    color: Theme.subjectColours[entry.modelData.look - 1]
                    border.color: Theme.edge
                    border.width: Theme.lines(entry.plain ? 1 : 0)
                }
                LabelText {
                    control: entry.modelData.scheduletitle
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    text: button.caption
                    font.pixelSize: Theme.denseSize
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
