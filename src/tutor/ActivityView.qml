import QtQuick
import Planner.Toolkit

// One activity: its name on a card, which turns green with its tick.
ButtonItem {
    id: root

    required property Element tick

    width: (Theme.contentWidth - 8) / 2
    radius: Theme.fieldRadius

    Accessible.role: Accessible.CheckBox
    Accessible.checked: tick.visible

    Card {
        anchors.fill: parent
        radius: root.radius
        color: root.tick.visible ? Theme.goodTint : Theme.surface
    }
    Icon {
        anchors.fill: mark
        visible: !mark.visible
        name: "radio_button_unchecked"
        color: Theme.edge
    }
    Icon {
        id: mark
        objectName: root.tick.objectName
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: root.tick.visible
        name: "check_circle"
        color: Theme.good
    }
    PlainText {
        x: 50
        width: root.width - x - 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.caption
    }
}
