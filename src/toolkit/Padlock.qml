import QtQuick

// Shows on a locked box, and is not drawn on an open one.
ClipItem {
    id: root

    width: 20
    height: width

    Icon {
        name: "lock"
        size: root.width
        color: Theme.soft
        visible: root.marked

        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Locked")
    }
}
