import QtQuick
import Planner.Timetable
import Planner.Toolkit

Item {
    id: root

    required property DayCell cell

    objectName: cell.objectName
    visible: cell.visible

    ButtonItem {
        id: button

        readonly property int look: root.cell.backgroundcolour.clip.look

        control: root.cell.backgroundcolour
        anchors.fill: parent
        radius: 10
        caption: root.cell.subjectname.text || qsTr("Free period")

        Rectangle {
            anchors.fill: parent
            radius: button.radius
            color: Theme.subjectColours[button.look - 1]
            border.color: Theme.line
            border.width: button.look === 1 ? 1 : 0
        }
    }
    LabelText {
        control: root.cell.subjectname
        x: 3
        y: Math.round(root.height / 2) - 19
        width: root.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        font.pixelSize: Theme.captionSize
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
    LabelText {
        control: root.cell.room
        x: 3
        y: Math.round(root.height / 2) + 2
        width: root.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        font.pixelSize: Theme.denseSize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
}
