import QtQuick
import Planner.Toolkit

// The caption is not drawn; it names the button to a screen reader.
ButtonItem {
    id: root

    required caption
    property alias icon: glyph.name
    property alias iconSize: glyph.size
    property alias color: glyph.color
    property alias fill: disc.color

    width: height

    RoundBox {
        id: disc
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        visible: color.a > 0
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        color: Theme.soft
    }
}
