import QtQuick

// A Label after a word or two that say what it is.
Row {
    id: root

    property alias control: value.control
    property alias caption: name.text

    width: parent.width
    spacing: 6

    PlainText {
        id: name
        color: Theme.soft
    }
    LabelText {
        id: value
        width: root.width - name.width - root.spacing
        maximumLineCount: 1
    }
}
