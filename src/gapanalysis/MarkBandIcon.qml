import QtQuick
import Planner.Toolkit

// The sign of a MarkBand, and the tint that goes with it.
Icon {
    required property int band
    readonly property color tint: [Theme.surface, Theme.badTint, Theme.middlingTint, Theme.goodTint][band - 1]
    readonly property string meaning: ["", qsTr("Under 50%"), qsTr("50% or more"), qsTr("75% or more")][band - 1]

    size: 20
    name: ["", "warning", "contrast", "check_circle"][band - 1]
    color: [Theme.soft, Theme.bad, Theme.middling, Theme.good][band - 1]

    Accessible.role: Accessible.Graphic
    Accessible.name: meaning
}
