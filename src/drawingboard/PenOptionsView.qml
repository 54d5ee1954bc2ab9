pragma ComponentBehavior: Bound

import QtQuick
import Planner.DrawingBoard
import Planner.Toolkit

// The chosen pen rests at the origin, and the others fan out to its left.
Item {
    id: root

    required property PenCase pens
    readonly property PenOptions options: pens.penoptions

    component Pen: BoardTool {
        required property PenOption option

        control: option
        x: option.x - option.chosenX
        inUse: root.options.chosen === option
        fill: inUse ? Theme.brand : Theme.tint
    }

    objectName: options.objectName
    width: 44
    height: 44

    Pen {
        option: root.options.textbutton
        caption: qsTr("Text")
        icon: "text_fields"
    }
    Pen {
        id: rubber
        option: root.options.buttonrub
        caption: qsTr("Rubber")

        RoundBox {
            anchors.centerIn: parent
            width: 24
            height: 14
            radius: 3
            rotation: -45
            color: "transparent"
            border.color: rubber.glyphColour
            border.width: 2

            RoundBox {
                x: 9
                width: 15
                height: 14
                radius: 2
                color: rubber.glyphColour
            }
        }
    }
    Pen {
        option: root.options.line0
        caption: qsTr("Thin pen")
        icon: "edit"
    }
    Pen {
        option: root.options.line3
        caption: qsTr("Medium pen")
        icon: "brush"
    }
    Pen {
        option: root.options.line6
        caption: qsTr("Highlighter")
        icon: "border_color"
    }

    ButtonItem {
        control: root.pens.thickness
        anchors.fill: parent
        visible: !root.options.open
        caption: qsTr("Choose a pen")
    }
}
