import QtQuick
import Planner.Toolkit

RoundBox {
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.lines(1)
}
