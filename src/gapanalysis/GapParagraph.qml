import QtQuick
import Planner.Toolkit

LabelText {
    width: parent.width
    scrolls: true
    wrapMode: Text.Wrap
    lineHeight: 1.15
}
