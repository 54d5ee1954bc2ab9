import QtQuick
import Planner.Toolkit

// The art of a Label. Where it scrolls, it shows all of a long text that it can.
PlainText {
    required property Label control
    property bool scrolls: false

    objectName: control.objectName
    text: scrolls ? control.wholeText : control.text
    visible: control.visible
    opacity: control.alpha
}
