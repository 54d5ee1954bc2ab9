import QtQuick
import Planner.Toolkit

// One side of a revision card, with its text in the middle however many lines it takes.
Card {
    id: root

    property alias control: body.control
    property alias font: body.font
    property alias caption: caption.text
    required property real middle

    y: middle - height / 2
    width: Theme.contentWidth
    height: 196

    Caption {
        id: caption
        x: 16
        y: 8
    }
    ScrollingText {
        id: body
        anchors.centerIn: parent
        width: root.width - 48
        maximumHeight: 138
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.headingSize
    }
}
