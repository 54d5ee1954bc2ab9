import QtQuick
import Planner.DrawingBoard
import Planner.Toolkit

// Its x is the board's, in which the knob's drag is measured.
Item {
    id: root

    required property PenCase pens
    readonly property real knobCentre: pens.scroller.x + 35

    objectName: "scrollbarthickness"
    width: Theme.stageWidth
    height: 40

    RoundBox {
        id: track
        x: 23
        anchors.verticalCenter: parent.verticalCenter
        width: 412
        height: 4
        radius: 2
        color: Theme.edge

        RoundBox {
            width: root.knobCentre - track.x
            height: 4
            radius: 2
            color: Theme.brand
        }
    }

    Icon {
        x: 451
        anchors.verticalCenter: parent.verticalCenter
        name: "line_weight"
        size: 22
        color: Theme.soft
    }

    DragArea {
        objectName: control.objectName
        control: root.pens.scroller
        x: root.knobCentre - width / 2
        width: 56
        height: root.height

        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Thickness and text size")

        RoundBox {
            anchors.centerIn: parent
            width: 26
            height: 26
            radius: 13
            color: Theme.brand
            border.color: Theme.surface
            border.width: 3
        }
    }
}
