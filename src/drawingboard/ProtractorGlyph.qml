import QtQuick
import Planner.Toolkit

// The icon font has no protractor.
Item {
    id: root

    required property color color

    width: 26
    height: 15
    clip: true

    RoundBox {
        width: 26
        height: 26
        radius: 13
        color: "transparent"
        border.color: root.color
        border.width: 2
    }
    RoundBox {
        x: 8
        y: 8
        width: 10
        height: 10
        radius: 5
        color: root.color
    }
    Rectangle {
        y: 13
        width: 26
        height: 2
        color: root.color
    }
}
