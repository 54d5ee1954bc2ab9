import QtQuick

// Small, soft text: a field's name or a hint.
PlainText {
    color: Theme.soft
    font.pixelSize: Theme.captionSize
    wrapMode: Text.Wrap
}
