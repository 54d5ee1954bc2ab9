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
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            maximumLineCount: 1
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
