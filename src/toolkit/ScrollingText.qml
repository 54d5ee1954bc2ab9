import QtQuick

// A Label of any length, shown whole: it wraps, and scrolls once it is taller than maximumHeight.
Scroller {
    property alias control: label.control
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property real maximumHeight: 400

    height: Math.min(label.height, maximumHeight)

    LabelText {
        id: label
        width: parent.width
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }
}
