import QtQuick
import Planner.Toolkit

ButtonItem {
    id: root

    enum Kind { Primary, Secondary, Danger }

    property int kind: PillButton.Primary
    property alias font: label.font

    width: label.implicitWidth + 72

    RoundBox {
        anchors.fill: parent
        radius: root.radius
        color: [Theme.brand, Theme.tint, Theme.bad][root.kind]
    }

    PlainText {
        id: label
        anchors.centerIn: parent
        width: root.width - 12
        horizontalAlignment: Text.AlignHCenter
        text: root.caption
        color: root.kind === PillButton.Secondary ? Theme.brand : Theme.surface
        font.weight: Font.DemiBold
    }
}
