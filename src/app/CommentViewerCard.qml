import QtQuick
import Planner.App
import Planner.Toolkit

PopupCard {
    id: root

    required property CommentViewer viewer

    control: viewer

    LabelCaption {
        control: root.viewer.targetdate
        width: parent.width
    }
    ScrollingText { control: root.viewer.targetcomment }
    PillButton {
        control: root.viewer.savesubject
        width: parent.width
        caption: qsTr("Close")
    }
}
