import QtQuick
import Planner.Toolkit

LabelText {
    width: parent.width
    wrapMode: Text.Wrap
    lineHeight: 1.15
}
