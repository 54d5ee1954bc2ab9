import QtQuick
import Planner.Toolkit

// A menu entry that takes a whole row, and has room to say what it is for.
ButtonItem {
    id: root

    property alias icon: badge.icon
    property alias hint: hint.text

    width: Theme.contentWidth
    height: 92
    radius: Theme.cardRadius

    Card { anchors.fill: parent }
    IconBadge {
        id: badge
        x: 16
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        x: 84
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        PlainText {
            text: root.caption
            font.weight: Font.DemiBold
        }
        Caption { id: hint }
    }
}
