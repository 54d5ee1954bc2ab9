import QtQuick

// Marks a row done or open.
IconButton {
    property bool done

    caption: done ? qsTr("Mark as not done") : qsTr("Mark as done")
    icon: done ? "check_circle" : "radio_button_unchecked"
    iconSize: 32
    color: done ? Theme.good : Theme.edge
}
