import QtQuick
import Planner.Toolkit

// A pop-up as a card in the middle of the stage: a title over a column of content.
PanelItem {
    id: root

    default property alias content: column.data
    property alias title: heading.text

    TapArea { anchors.fill: card }

    RoundBox {
        id: card
        anchors.centerIn: parent
        width: 416
        height: column.height + 56
        radius: 28
        color: Theme.surface

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 56
            spacing: 18

            PlainText {
                id: heading
                width: parent.width
                visible: text !== ""
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.pixelSize: 24
                font.weight: Font.Bold
            }
        }
    }
}
