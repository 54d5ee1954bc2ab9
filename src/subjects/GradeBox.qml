import QtQuick
import Planner.Toolkit

// One box of the grade record, greyed and with a padlock while it is locked.
Item {
    id: root

    property alias control: box.control
    property alias caption: box.caption
    property alias padlock: lock.control

    width: 132
    height: box.height

    TextBox {
        id: box
        fill: lock.marked ? Theme.paper : Theme.surface
        rightInset: lock.marked ? 32 : 12
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
    }
    Padlock {
        id: lock
        x: root.width - width - 12
        y: root.height - (Theme.controlHeight + height) / 2
    }
}
