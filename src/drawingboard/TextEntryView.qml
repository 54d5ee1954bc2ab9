import QtQuick
import Planner.DrawingBoard

Item {
    id: root

    required property TextEntry entry

    x: entry.box.x
    y: entry.box.y
    width: entry.box.width
    height: entry.box.height
    clip: true

    TextEdit {
        id: editor
        objectName: root.entry.objectName
        width: root.width / scale
        height: root.height / scale
        scale: root.entry.textScale
        transformOrigin: Item.TopLeft
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignHCenter
        font: root.entry.font
        color: root.entry.colour

        onTextChanged: root.entry.edit(text, cursorPosition)
        Component.onCompleted: forceActiveFocus()

        Accessible.role: Accessible.EditableText
    }

    Connections {
        target: root.entry
        function onRefused(start: int, end: int) { editor.remove(start, end) }
        function onKeyboardWanted() { editor.forceActiveFocus() }
    }
}
