import QtQuick
import Planner.Toolkit

// An icon on a rounded square, to lead a row or head a card.
RoundBox {
    property alias icon: glyph.name
    property alias iconColor: glyph.color

    width: 52
    height: width
    radius: width * 0.28
    color: Theme.tint

    Icon {
        id: glyph
        anchors.centerIn: parent
        size: parent.width * 0.58
    }
}
