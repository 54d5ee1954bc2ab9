import QtQuick
import Planner.Organiser
import Planner.Toolkit

PanelItem {
    id: root

    required property WebsiteRow modelData

    control: modelData
    width: Theme.contentWidth
    height: 70

    Card { anchors.fill: parent }

    ButtonItem {
        control: root.modelData.gotolink
        width: actions.x
        height: parent.height
        radius: Theme.cardRadius
        caption: qsTr("Open %1").arg(title.text)

        IconBadge {
            x: 12
            width: 46
            anchors.verticalCenter: parent.verticalCenter
            icon: "open_in_new"
        }
        LabelText {
            id: title
            control: root.modelData.importantsubject
            x: 72
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
    RowActions {
        id: actions

        IconButton {
            control: root.modelData.deletewebsite
            caption: qsTr("Delete")
            icon: "delete_outline"
        }
        IconButton {
            control: root.modelData.reportwebsite
            caption: mark.visible ? qsTr("Reported") : qsTr("Report")
            icon: mark.visible ? "flag" : "outlined_flag"
            color: mark.visible ? Theme.bad : Theme.soft

            Icon {
                id: mark
                objectName: root.modelData.targettick.objectName
                x: 32
                y: 32
                visible: root.modelData.targettick.visible
                name: "check_circle"
                size: 16
                color: Theme.bad
            }
        }
    }
}
