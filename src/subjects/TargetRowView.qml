import QtQuick
import Planner.Subjects
import Planner.Toolkit

PanelItem {
    id: root

    required property TargetRow modelData

    control: modelData
    width: Theme.contentWidth
    height: 116

    RowBackground { control: root.modelData.targetbackground }

    TickButton {
        control: root.modelData.targettick
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        done: root.modelData.targetbackground.marked
    }
    Column {
        x: 66
        width: 274
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        LabelText {
            control: root.modelData.targetcomment
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
        LabelCaption {
            control: root.modelData.targetcreated
            width: parent.width
        }
    }
    RowActions {
        IconButton {
            control: root.modelData.targetenlarge
            caption: qsTr("Read in full")
            icon: "open_in_full"
            iconSize: 24
        }
        IconButton {
            control: root.modelData.deletesubject
            caption: qsTr("Delete")
            icon: "delete_outline"
        }
    }
}
