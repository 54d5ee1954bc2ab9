import QtQuick
import Planner.Revision
import Planner.Toolkit

PanelItem {
    id: root

    required property OwnCardRow modelData

    control: modelData
    width: Theme.contentWidth
    height: 116

    RowBackground { control: root.modelData.revisioncardbackground }

    Column {
        x: 18
        width: 318
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        LabelText {
            control: root.modelData.revisioncardquestion
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.weight: Font.DemiBold
        }
        LabelCaption {
            control: root.modelData.revisioncardanswer
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
    RowActions {
        IconButton {
            control: root.modelData.editrevisioncard
            caption: qsTr("Edit")
            icon: "edit"
            iconSize: 24
        }
        IconButton {
            control: root.modelData.deleterevisioncard
            caption: qsTr("Delete")
            icon: "delete_outline"
        }
    }
}
