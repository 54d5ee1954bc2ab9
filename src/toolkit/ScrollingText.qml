import QtQuick

// A Label of any length, shown whole: it wraps, and scrolls once it is taller than maximumHeight. A text too
// long for any view to lay out says, at its end, that it goes on.
Scroller {
    id: root

    property alias control: label.control
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property real maximumHeight: 400

    height: Math.min(contentHeight, maximumHeight)

    LabelText {
        id: label
        width: parent.width
        scrolls: true
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }
    Caption {
        objectName: "textGoesOn"
        width: parent.width
        topPadding: 8
        visible: root.control.tooLongToScroll
        text: qsTr("This text goes on, but it is too long to show here.")
    }
}
