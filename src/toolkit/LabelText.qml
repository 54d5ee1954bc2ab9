import QtQuick
import Planner.Toolkit

// The art of a Label.
PlainText {
    required property Label control

    objectName: control.objectName
    text: control.text
    visible: control.visible
    opacity: control.alpha
}
