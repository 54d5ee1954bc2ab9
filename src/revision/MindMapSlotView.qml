import QtQuick
import Planner.Revision
import Planner.Toolkit

PanelItem {
    id: root

    required property MindMapSlot modelData

    control: modelData
    width: 215
    height: 300

    ButtonItem {
        control: root.modelData.editmindmap
        anchors.fill: parent
        radius: Theme.cardRadius
        caption: qsTr("View %1").arg(title.text)

        Card { anchors.fill: parent }
    }
    ThumbnailItem {
        id: thumbnail
        objectName: root.modelData.imgLoader.objectName
        x: root.modelData.imgLoader.place.x
        y: root.modelData.imgLoader.place.y
        width: root.modelData.imgLoader.place.width
        height: root.modelData.imgLoader.place.height
        thumbnail: root.modelData.imgLoader
        visible: root.modelData.imgLoader.loaded
    }
    Rectangle {
        anchors.fill: thumbnail
        anchors.margins: -1
        color: thumbnail.visible ? "transparent" : Theme.paper
        border.color: Theme.line
        border.width: Theme.lines(1)

        Icon {
            anchors.centerIn: parent
            visible: !thumbnail.visible
            name: "image"
            color: Theme.edge
        }
    }
    LabelText {
        id: title
        control: root.modelData.mindmaptitle
        x: 12
        // Above the thumbnail if that leaves room, and otherwise below it.
        y: thumbnail.y > height ? 6 : thumbnail.y + thumbnail.height + 4
        width: root.width - 2 * x
        height: 48
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        font.weight: Font.DemiBold
    }
    Row {
        x: 18
        anchors.verticalCenter: remove.verticalCenter
        spacing: 8
        visible: thumbnail.visible

        Icon {
            name: "open_in_full"
            size: 20
        }
        Caption {
            text: qsTr("View")
            color: Theme.brand
            font.weight: Font.DemiBold
        }
    }
    IconButton {
        id: remove
        control: root.modelData.deletemindmap
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        caption: qsTr("Delete")
        icon: "delete_outline"
    }
}
