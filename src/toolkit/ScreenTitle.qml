import QtQuick
import Planner.Toolkit

// The heading between the back button and the recovery button, over its subtitle. Give it a Label, or a fixed
// text. Both stay whole between the top of the stage and the screen's content: a long heading shrinks, and then
// goes on to a second line.
Item {
    id: root

    property Label control
    property alias text: heading.text
    property alias subtitle: caption.text

    x: 68
    y: 2
    width: 340
    height: Theme.contentTop - 2 * y - 8

    PlainText {
        id: heading
        objectName: root.control ? root.control.objectName : ""
        width: parent.width
        height: parent.height - (caption.visible ? caption.height : 0)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: root.control ? root.control.text : ""
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.captionSize

        Accessible.role: Accessible.Heading
    }
    Caption {
        id: caption
        objectName: "subtitle"
        // Under the heading's lines, or level with the buttons on its own.
        y: heading.text === "" ? (root.height - height) / 2 : (heading.height + heading.contentHeight) / 2
        width: parent.width
        maximumLineCount: 1
        visible: text !== ""
    }
}
