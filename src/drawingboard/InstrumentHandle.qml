import QtQuick
import Planner.DrawingBoard

// Where a handle is gripped. Its instrument paints it.
DragArea {
    objectName: control.objectName
    x: control.x - width / 2
    y: control.y - height / 2
    width: 44
    height: 44
}
