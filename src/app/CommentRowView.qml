import QtQuick
import Planner.Toolkit

// A list's row that holds a free text and its date, with room on the left for a tick or a badge.
PanelItem {
    property alias background: card.control
    property alias comment: text.control
    property alias created: date.control
    property alias enlargeButton: enlarge.control
    property alias deleteButton: bin.control

    width: Theme.contentWidth
    height: 116

    RowBackground { id: card }

    Column {
        x: 66
        width: 274
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        LabelText {
            id: text
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
        LabelCaption {
            id: date
            width: parent.width
        }
    }
    RowActions {
        IconButton {
            id: enlarge
            caption: qsTr("Read in full")
            icon: "open_in_full"
            iconSize: 24
        }
        IconButton {
            id: bin
            caption: qsTr("Delete")
            icon: "delete_outline"
        }
    }
}
