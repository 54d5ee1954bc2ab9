import QtQuick

// The icon buttons at the end of a list's row.
Row {
    anchors.right: parent.right
    anchors.rightMargin: 4
    anchors.verticalCenter: parent.verticalCenter
    spacing: -2
}
