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

        // A long event goes on to a second line at the body's size, and its deletion shows it whole.
        LabelText {
            control: root.modelData.importantsubject
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.95
            font.weight: Font.DemiBold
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
