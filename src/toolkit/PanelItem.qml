import QtQuick
import Planner.Toolkit

// The art of a Panel. It covers the stage unless given a size, and lets taps through where it is empty.
Item {
    required property Panel control

    objectName: control.objectName
    x: control.x
    width: Theme.stageWidth
    height: Theme.stageHeight
    visible: control.inSight
    opacity: control.alpha
    enabled: control.takesTaps
}
