import QtQuick

// The page's number, in the footer beside the next-page arrow.
LabelText {
    x: 296
    y: Theme.footerTop
    width: 100
    height: Theme.controlHeight
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    color: Theme.soft
    font.pixelSize: Theme.captionSize
}
