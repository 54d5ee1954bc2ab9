import QtQuick
import Planner.Toolkit

// The heading between the back button and the recovery button. Give it a Label, or a fixed text.
Column {
    id: root

    property Label control
    property alias text: heading.text
    property alias subtitle: caption.text

    x: 68
    // A subtitle under an empty heading stands level with the buttons on its own.
    y: 36 - (heading.text === "" ? heading.height + caption.height / 2 : height / 2)
    width: 340

    PlainText {
        id: heading
        objectName: root.control ? root.control.objectName : ""
        width: parent.width
        // A heading too long for one line at the smallest size goes on to a second.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: root.control ? root.control.text : ""
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.bodySize

        Accessible.role: Accessible.Heading
    }
    Caption {
        id: caption
        width: parent.width
        maximumLineCount: 1
        visible: text !== ""
    }
}
