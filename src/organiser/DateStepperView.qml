import QtQuick
import Planner.Organiser
import Planner.Toolkit

// A part of a date under its caption, with the up button above its digits and the down button below.
Column {
    id: root

    required property DateStepper stepper
    property alias caption: name.text

    spacing: 5

    Caption { id: name }

    RoundBox {
        width: root.width
        height: parts.height
        radius: Theme.fieldRadius
        color: Theme.tint

        Column {
            id: parts

            IconButton {
                control: root.stepper.up
                width: root.width
                radius: Theme.fieldRadius
                caption: qsTr("%1: later").arg(root.caption)
                icon: "expand_less"
                color: Theme.brand
            }
            LabelText {
                control: root.stepper.field
                width: root.width
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.titleSize
                font.weight: Font.DemiBold
            }
            IconButton {
                control: root.stepper.down
                width: root.width
                radius: Theme.fieldRadius
                caption: qsTr("%1: earlier").arg(root.caption)
                icon: "expand_more"
                color: Theme.brand
            }
        }
    }
}
