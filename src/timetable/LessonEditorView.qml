pragma ComponentBehavior: Bound

import QtQuick
import Planner.Timetable
import Planner.Toolkit

PopupCard {
    id: root

    required property LessonEditor editor

    control: editor

    LabelText {
        control: root.editor.titlemagnify
        width: parent.width
        font.pixelSize: 24
        font.weight: Font.Bold
    }
    Row {
        spacing: 12

        TextBox {
            control: root.editor.Subject
            width: 228
            caption: qsTr("Subject")
        }
        TextBox {
            control: root.editor.Room
            width: 120
            caption: qsTr("Room")
        }
    }
    Column {
        spacing: 5

        Caption { text: qsTr("Colour") }
        Grid {
            columns: 4
            spacing: 8

            Repeater {
                model: root.editor.colour

                ButtonItem {
                    id: swatch

                    required property Button modelData
                    required property int index

                    control: modelData
                    width: 84
                    height: 48
                    radius: 10
                    caption: index === 0 ? qsTr("No colour") : qsTr("Colour %1").arg(index)

                    RoundBox {
                        anchors.fill: parent
                        radius: swatch.radius
                        color: Theme.subjectColours[swatch.index]
                        border.color: highlight.marked ? Theme.ink : Theme.edge
                        border.width: Theme.lines(highlight.marked ? 2 : swatch.index === 0 ? 1 : 0)
                    }
                    ClipItem {
                        id: highlight
                        control: root.editor.colourh[swatch.index]
                        anchors.fill: parent

                        Icon {
                            anchors.centerIn: parent
                            name: "check"
                            color: Theme.ink
                            visible: highlight.marked
                        }
                    }
                }
            }
        }
    }
    PillButton {
        control: root.editor.yesbutton
        width: parent.width
        caption: qsTr("Done")
    }
}
