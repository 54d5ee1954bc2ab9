import QtQuick
import Planner.Subjects
import Planner.Toolkit

PanelItem {
    id: root

    required property SubjectRow row
    property alias icon: badge.icon

    control: row
    height: 80

    ButtonItem {
        control: root.row.subject
        x: Theme.margin - 7.15
        width: Theme.contentWidth
        height: root.height
        radius: Theme.cardRadius
        caption: root.row.subjectname.text

        Card { anchors.fill: parent }
        IconBadge {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            icon: "menu_book"
        }
        LabelText {
            control: root.row.subjectname
            x: 82
            width: actions.x - x
            y: 8
            height: parent.height - 2 * y
            verticalAlignment: Text.AlignVCenter
            // A long name shrinks a little, and then goes on to a second line.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.bodySize
        }
        RowActions {
            id: actions

            IconButton {
                control: root.row.editsubject
                caption: qsTr("Edit")
                icon: "edit"
                iconSize: 24
            }
            IconButton {
                control: root.row.deletesubject
                caption: qsTr("Delete")
                icon: "delete_outline"
            }
        }
    }
}
