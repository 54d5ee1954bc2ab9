import QtQuick
import Planner.Organiser
import Planner.Toolkit

PanelItem {
    id: root

    required property HomeworkRow modelData

    component DatePart: LabelCaption {
        width: Math.min(implicitWidth, 80)
        maximumLineCount: 1
    }

    control: modelData
    width: Theme.contentWidth
    height: 104

    RowBackground { control: root.modelData.targetbackground }

    TickButton {
        control: root.modelData.targettick
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        done: root.modelData.targetbackground.marked
    }
    Column {
        x: 66
        width: 280
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        LabelText {
            control: root.modelData.homeworksubject
            width: parent.width
            maximumLineCount: 1
            font.weight: Font.DemiBold
        }
        LabelText {
            control: root.modelData.homeworktask
            width: parent.width
            maximumLineCount: 1
            font.pixelSize: Theme.captionSize + 1
        }
        Row {
            Caption { text: qsTr("Due ") }
            DatePart { control: root.modelData.homeworkday }
            Caption { text: "/" }
            DatePart { control: root.modelData.homeworkmonth }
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
