import QtQuick
import Planner.Toolkit

// A Label centred in a box of a fixed size. A long text shrinks to fit, and past that the box scrolls.
Scroller {
    id: root

    property alias control: label.control
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    // Lies over the text and scrolls with it.
    property alias cover: page.data

    Item {
        id: page
        width: root.width
        height: Math.max(root.height, label.contentHeight)

        LabelText {
            id: label
            anchors.centerIn: parent
            width: root.width
            height: root.height
            scrolls: true
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            fontSizeMode: Text.VerticalFit
        }
    }
}
