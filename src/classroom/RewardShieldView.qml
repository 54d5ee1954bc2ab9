import QtQuick
import Planner.Toolkit

// An activity's shield, grey until it is earned, above its name and its count.
ClipItem {
    id: root

    property alias count: label.control
    property alias icon: glyph.name
    property alias caption: name.text
    readonly property bool lit: look > 1

    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: 190

    Card { anchors.fill: parent }

    IconPicture {
        y: 14
        anchors.horizontalCenter: parent.horizontalCenter
        name: "shield"
        size: 96
        color: root.lit ? Theme.subjectColours[root.look - 1] : Theme.line

        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 36
            color: root.lit ? Theme.ink : Theme.soft
        }
    }
    Caption {
        id: name
        y: 118
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
    LabelText {
        id: label
        x: 8
        y: 144
        width: parent.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
    }
}
