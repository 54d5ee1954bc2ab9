import QtQuick

// A framed TextField under its caption. With more than one line its text wraps.
Column {
    id: root

    property alias control: input.control
    property alias caption: name.text
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias rightInset: input.rightPadding
    property alias fill: frame.color
    property int lines: 1

    width: parent.width
    spacing: 5

    Caption {
        id: name
        width: parent.width
        maximumLineCount: 1
        visible: text !== ""
    }

    Rectangle {
        id: frame
        width: parent.width
        height: Theme.controlHeight + (root.lines - 1) * 22
        radius: Theme.fieldRadius
        color: Theme.surface
        border.color: input.activeFocus ? Theme.brand : Theme.edge
        border.width: input.activeFocus ? 2 : 1

        FieldInput {
            id: input
            anchors.fill: parent
            anchors.margins: 4
            padding: 12
            wrapMode: root.lines > 1 ? TextInput.Wrap : TextInput.NoWrap
            verticalAlignment: root.lines > 1 ? TextInput.AlignTop : TextInput.AlignVCenter

            Accessible.name: root.caption
        }
    }
}
