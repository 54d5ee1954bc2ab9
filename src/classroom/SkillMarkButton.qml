import QtQuick
import Planner.Toolkit

// One of a skill's three marks. Its marker fills it with its colour while it is the one chosen.
ButtonItem {
    id: root

    required property Element marker
    required property color color
    property alias paleColor: disc.color
    property alias icon: glyph.name

    width: height
    height: 50

    RoundBox {
        id: disc
        anchors.fill: parent
        radius: root.radius
    }
    RoundBox {
        objectName: root.marker.objectName
        anchors.fill: parent
        visible: root.marker.visible
        radius: root.radius
        color: root.color
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        color: root.marker.visible ? Theme.surface : root.color
    }
}
