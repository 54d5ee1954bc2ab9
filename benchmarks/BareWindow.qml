import QtQuick

// One rectangle that fills the window slides in under a scrim, as a screen slides in under the dimming layer.
Rectangle {
    id: root

    property real offset: width

    width: 480
    height: 800
    color: "#FFFFFF"

    Rectangle {
        x: root.offset
        width: root.width
        height: root.height
        color: "#2E6DB4"
    }

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
    }
}
