import QtQuick

// The card behind a list's row, green while its clip is marked done.
ClipItem {
    id: root

    anchors.fill: parent

    Card {
        anchors.fill: parent
        color: root.marked ? Theme.goodTint : Theme.surface
    }
}
