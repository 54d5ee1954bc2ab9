import QtQuick
import Planner.Toolkit

// The art of a Clip: its children bind to look or marked.
Item {
    required property Clip control
    readonly property int look: control.look
    readonly property bool marked: control.marked

    objectName: control.objectName
    visible: control.visible
    opacity: control.alpha
}
