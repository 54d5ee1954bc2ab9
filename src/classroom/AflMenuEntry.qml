import QtQuick
import Planner.Toolkit

// A row of the menu: an icon, a caption and a line that says what it is for.
ButtonItem {
    id: root

    property alias icon: badge.icon
    property alias hint: explanation.text

    width: Theme.contentWidth
    height: 82
    radius: Theme.cardRadius

    Card { anchors.fill: parent }

    IconBadge {
        id: badge
        x: 14
        anchors.verticalCenter: parent.verticalCenter
    }
    Column {
        x: 82
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        PlainText {
            text: root.caption
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }
        Caption { id: explanation }
    }
}
