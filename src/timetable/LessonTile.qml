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

        RoundBox {
            anchors.fill: parent
            radius: button.radius
            color: Theme.subjectColours[button.look - 1]
            border.color: Theme.line
            border.width: button.look === 1 ? Theme.lines(1) : 0
        }
    }
    // The subject, cut to four letters, over the room, which is shown whole: a long one wraps and shrinks as
    // little as it must.
    Column {
        x: 3
        y: 3
        width: root.width - 2 * x
        height: root.height - 2 * y

        LabelText {
            id: subject
            control: root.cell.subjectname
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            font.pixelSize: Theme.captionSize
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }
        LabelText {
            id: room
            control: root.cell.room
            width: parent.width
            height: parent.height - subject.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            // Between words, unless a word is too long for a line even at the smallest size that words keep.
            wrapMode: wordsWhole.contentWidth <= width ? Text.WordWrap : Text.Wrap
            elide: Text.ElideNone
            font.pixelSize: Theme.denseSize
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
        }
    }
    PlainText {
        id: wordsWhole
        visible: false
        width: room.width
        text: room.text
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        font.pixelSize: 8
    }
}
