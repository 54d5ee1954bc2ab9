import QtQuick
import Planner.Toolkit

// The base of every button's art: no look of its own but a shade, of the given radius, while pressed.
TapArea {
    id: root

    required control
    property string caption
    property real radius: height / 2

    objectName: control.objectName
    height: Theme.controlHeight
    visible: control.visible
    opacity: control.alpha
    enabled: control.takesTaps

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: control.tap()

    RoundBox {
        z: 1
        anchors.fill: parent
        radius: root.radius
        color: Theme.pressShade
        visible: root.down
    }
}
