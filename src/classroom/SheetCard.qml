import QtQuick
import Planner.Toolkit

// A pop-up as a card that fills the stage. Its children are placed in stage units.
PanelItem {
    TapArea { anchors.fill: card }

    RoundBox {
        id: card
        x: 8
        y: 8
        width: Theme.stageWidth - 2 * x
        height: Theme.stageHeight - 2 * y
        radius: 28
        color: Theme.surface
    }
}
