import QtQuick
import Planner.Toolkit

LabelText {
    width: parent.width
    height: 40
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    color: Theme.bad
    font.pixelSize: Theme.captionSize
}
