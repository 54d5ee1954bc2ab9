pragma ComponentBehavior: Bound

import QtQuick
import Planner.DrawingBoard
import Planner.Toolkit

// The stack of colours rests at the origin, and fans out to its left.
Item {
    id: root

    required property PenCase pens
    readonly property PenPalette colours: pens.pallette
    readonly property bool fanned: colours.colorRed.x < colours.colorBlack.x

    component Swatch: ButtonItem {
        id: button

        required property PenSwatch swatch
        readonly property bool chosen: root.colours.chosen === swatch

        control: swatch
        x: swatch.x - root.colours.colorBlack.x
        z: chosen ? 1 : 0
        width: 44
        height: 44
        visible: chosen || root.fanned

        RoundBox {
            anchors.fill: parent
            radius: button.radius
            color: Theme.surface
            border.color: button.chosen && root.colours.open ? Theme.brand : Theme.line
            border.width: Theme.lines(button.chosen && root.colours.open ? 3 : 1)
        }
        RoundBox {
            anchors.centerIn: parent
            width: 30
            height: 30
            radius: 15
            color: button.swatch.colour
        }
    }

    width: 44
    height: 44

    Icon {
        anchors.centerIn: parent
        name: "format_color_reset"
        size: 24
        color: Theme.edge
        visible: !root.colours.visible
    }

    Item {
        objectName: root.colours.objectName
        anchors.fill: parent
        visible: root.colours.visible

        Swatch { swatch: root.colours.colorRed; caption: qsTr("Red") }
        Swatch { swatch: root.colours.colorYellow; caption: qsTr("Yellow") }
        Swatch { swatch: root.colours.colorGreen; caption: qsTr("Green") }
        Swatch { swatch: root.colours.colorMagenta; caption: qsTr("Magenta") }
        Swatch { swatch: root.colours.colorBlue; caption: qsTr("Blue") }
        Swatch { swatch: root.colours.colorCyan; caption: qsTr("Cyan") }
        Swatch { swatch: root.colours.colorBlack; caption: qsTr("Black") }
    }

    ButtonItem {
        control: root.pens.pallettebutton
        anchors.fill: parent
        visible: !root.colours.open
        caption: qsTr("Choose a colour")
    }
}
