import QtQuick

// A menu entry: an icon over a caption, on a card.
ButtonItem {
    id: root

    property alias icon: glyph.name

    height: 108
    radius: Theme.cardRadius

    Card { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 8

        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            size: 30
        }
        PlainText {
            width: root.width - 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            text: root.caption
            font.pixelSize: Theme.captionSize
            font.weight: Font.DemiBold
        }
    }
}
