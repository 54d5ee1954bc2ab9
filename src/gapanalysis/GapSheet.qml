import QtQuick
import Planner.Toolkit

// A pop-up that covers the whole stage, and so reads as a screen of its own.
PanelItem {
    TapArea { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
}
