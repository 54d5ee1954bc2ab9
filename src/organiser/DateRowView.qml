import QtQuick
import Planner.Organiser
import Planner.Toolkit

PanelItem {
    id: root

    required property ImportantDateRow modelData

    control: modelData
    width: Theme.contentWidth
    height: 70

    Card { anchors.fill: parent }

    IconBadge {
        x: 12
        width: 46
        anchors.verticalCenter: parent.verticalCenter
        icon: "event"
    }
    Column {
        x: 72
        width: 314
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        LabelText {
            control: root.modelData.importantsubject
            width: parent.width
            maximumLineCount: 1
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
        }
        LabelCaption {
            control: root.modelData.datedate
            width: parent.width
            maximumLineCount: 1
        }
    }
    RowActions {
        IconButton {
            control: root.modelData.deletedate
            caption: qsTr("Delete")
            icon: "delete_outline"
        }
    }
}
