import QtQuick
import Planner.Toolkit
import Planner.Tutor

// A card of one size, with a fact of any length in the middle of its band.
PanelItem {
    id: root

    required property FactViewer viewer

    control: viewer
    y: (Theme.stageHeight - height) / 2
    height: 540

    TapArea { anchors.fill: card }

    RoundBox {
        id: card
        x: 32
        width: root.width - 2 * x
        height: root.height
        radius: 28
        color: Theme.surface

        IconBadge {
            x: 28
            y: 28
            icon: "lightbulb"
        }
        PlainText {
            x: 96
            y: 54 - height / 2
            text: qsTr("Did you know?")
            font.pixelSize: 24
            font.weight: Font.Bold
        }
        ScrollingText {
            control: root.viewer.factcomment
            x: 28
            y: (maximumHeight - height) / 2 + 100
            width: card.width - 2 * x
            maximumHeight: 339.5
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleSize
        }
        PillButton {
            control: root.viewer.factdone
            x: 28
            y: card.height - height - 28
            width: card.width - 2 * x
            caption: qsTr("Close")
        }
    }
}
