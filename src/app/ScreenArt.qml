import QtQuick
import Planner.Toolkit

// The root of a screen's art. Its children lie under the dimming layer, and its popups above it.
Item {
    id: root

    required property Item popupLayer
    property alias popups: popupHost.data

    width: Theme.stageWidth
    height: Theme.stageHeight

    Item {
        id: popupHost
        parent: root.popupLayer
        width: root.width
        height: root.height
        visible: root.visible
    }
}
