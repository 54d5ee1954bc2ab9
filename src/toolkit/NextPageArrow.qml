import QtQuick
import Planner.Toolkit

PanelItem {
    id: root

    required property ButtonPanel arrow

    control: arrow

    IconButton {
        control: root.arrow.button
        x: Theme.stageWidth - Theme.margin - width
        y: Theme.footerTop
        caption: qsTr("Next page")
        icon: "arrow_forward"
        color: Theme.brand
        fill: Theme.tint
    }
}
