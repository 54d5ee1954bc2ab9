import QtQuick

// A pop-up that says one thing and has one button to close it.
PopupCard {
    property alias message: body.text
    property alias button: close.control
    property alias buttonCaption: close.caption

    PlainText {
        id: body
        width: parent.width
        wrapMode: Text.Wrap
        lineHeight: 1.15
        color: Theme.soft
    }
    PillButton {
        id: close
        width: parent.width
        caption: qsTr("OK")
    }
}
