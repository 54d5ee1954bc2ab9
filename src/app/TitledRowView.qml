import QtQuick
import Planner.App
import Planner.Toolkit

PanelItem {
    id: root

    required property TitledRow modelData
    property alias icon: badge.icon

    control: modelData
    width: Theme.contentWidth
    height: 72

    Card { anchors.fill: parent }

    IconBadge {
        id: badge
        x: 12
        width: 48
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        x: 74
        width: 322
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        // The title and the creator share three lines: a long creator takes a second where the title leaves it.
        LabelText {
            id: title
            control: root.modelData.importantsubject
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: creator.visible && creator.lineCount > 1 ? 1 : 2
            font.weight: Font.DemiBold
        }
        LabelCaption {
            id: creator
            control: root.modelData.importantcreator
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
    Icon {
        readonly property bool done: root.modelData.targettick.visible

        objectName: done ? root.modelData.targettick.objectName : ""
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        name: done ? "check_circle" : "chevron_right"
        color: done ? Theme.good : Theme.edge
    }
    ButtonItem {
        control: root.modelData.button
        anchors.fill: parent
        radius: Theme.cardRadius
        caption: root.modelData.importantsubject.text
    }
}
