import QtQuick
import Planner.Toolkit

// A round tool button, filled while what it stands for is in use.
IconButton {
    property bool inUse: false
    readonly property color glyphColour: inUse ? Theme.surface : Theme.brand

    height: 44
    iconSize: 24
    color: glyphColour
    fill: inUse ? Theme.brand : Theme.surface
}
