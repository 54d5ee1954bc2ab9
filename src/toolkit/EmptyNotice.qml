import QtQuick

// Stands in for the rows of an empty list.
Column {
    property alias icon: badge.icon
    property alias title: heading.text
    property alias hint: caption.text

    objectName: "emptyNotice"
    x: 60
    y: 270
    width: Theme.stageWidth - 2 * x
    spacing: 12

    IconBadge {
        id: badge
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
    }
    PlainText {
        id: heading
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.headingSize
        font.weight: Font.DemiBold
    }
    Caption {
        id: caption
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
}
