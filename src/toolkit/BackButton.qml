import QtQuick

IconButton {
    x: 8
    y: 8
    caption: qsTr("Back")
    icon: "arrow_back"
    color: Theme.brand
}
