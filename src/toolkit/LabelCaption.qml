import QtQuick

// A Label in small, soft type, such as the date under a row's text.
LabelText {
    color: Theme.soft
    font.pixelSize: Theme.captionSize
}
