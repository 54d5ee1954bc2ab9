import QtQuick
import Planner.Classroom
import Planner.Toolkit

PanelItem {
    id: root

    required property SkillLine modelData
    required property int index
    readonly property real middle: [96.875, 157.875, 218.875, 279.875, 340.875, 401.875, 462.875, 525.875][index]

    control: modelData
    y: middle - height / 2
    height: 61

    Rectangle {
        x: 28
        width: Theme.stageWidth - 2 * x
        height: Theme.lines(1)
        color: Theme.line
    }
    FittedLabel {
        control: root.modelData.skill
        x: 28
        y: 3
        width: 250
        height: 55
    }
    Row {
        x: 290
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        SkillMarkButton {
            control: root.modelData.red
            marker: root.modelData.clouda
            caption: qsTr("Red")
            icon: "close"
            color: Theme.bad
            paleColor: Theme.badTint
        }
        SkillMarkButton {
            control: root.modelData.amber
            marker: root.modelData.cloudb
            caption: qsTr("Amber")
            icon: "remove"
            color: Theme.middling
            paleColor: Theme.middlingTint
        }
        SkillMarkButton {
            control: root.modelData.green
            marker: root.modelData.cloudc
            caption: qsTr("Green")
            icon: "check"
            color: Theme.good
            paleColor: Theme.goodTint
        }
    }
}
