import QtQuick
import Planner.Toolkit

// The shape of a marker, centred on its parent: a dot, a bar or a diamond.
RoundBox {
    enum Kind { HalfTerm, Target, Ks2 }

    property int kind: GraphMark.HalfTerm

    anchors.centerIn: parent
    anchors.alignWhenCentered: false
    width: [9, 44, 13][kind]
    height: [9, 4, 13][kind]
    radius: [4.5, 2, 2][kind]
    rotation: [0, 0, 45][kind]
    color: [Theme.brand, Theme.good, Theme.middling][kind]
    antialiasing: true
}
