import QtQuick

// A rounded rectangle of one opaque colour that stays whole on a scaled stage. The software renderer draws a
// rounded rectangle in pieces, and at a scale that puts their edges between device pixels a seam of what lies
// beneath can show between them; a cross of the same colour underneath fills it.
Rectangle {
    id: root

    Rectangle {
        z: -1
        x: root.radius - 1
        width: root.width - 2 * x
        height: root.height
        color: root.color
        visible: root.radius > 1 && width > 0
    }
    Rectangle {
        z: -1
        y: root.radius - 1
        width: root.width
        height: root.height - 2 * y
        color: root.color
        visible: root.radius > 1 && height > 0
    }
}
