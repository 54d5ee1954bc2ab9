import QtQuick
import Planner.Toolkit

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

    RoundBox {
        id: frame
        width: parent.width
        height: Theme.controlHeight + (root.lines - 1) * 22
        radius: Theme.fieldRadius
        color: Theme.surface
        border.color: input.activeFocus ? Theme.brand : Theme.edge
        border.width: Theme.lines(input.activeFocus ? 2 : 1)

        // A text of more lines than the box has makes the input taller, and the box scrolls over it.
        Flickable {
            id: view
            anchors.fill: parent
            anchors.margins: 4
            contentHeight: input.height
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            FieldInput {
                id: input
                width: view.width
                height: Math.max(view.height, contentHeight + topPadding + bottomPadding)
                padding: 12
                wrapMode: root.lines > 1 ? TextInput.Wrap : TextInput.NoWrap
                verticalAlignment: root.lines > 1 ? TextInput.AlignTop : TextInput.AlignVCenter
                // Typing keeps the cursor in sight.
                onCursorRectangleChanged: {
                    if (activeFocus)
                        view.contentY = Math.max(Math.min(view.contentY, cursorRectangle.y - topPadding),
                                                 cursorRectangle.y + cursorRectangle.height + bottomPadding - view.height)
                }

                Accessible.name: root.caption
            }
        }
        RoundBox {
            x: parent.width - 8
            y: 6 + view.visibleArea.yPosition * (parent.height - 12)
            width: 4
            height: view.visibleArea.heightRatio * (parent.height - 12)
            radius: 2
            color: Theme.edge
            visible: view.interactive
        }
    }
}
