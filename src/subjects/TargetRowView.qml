import QtQuick
import Planner.App
import Planner.Subjects
import Planner.Toolkit

CommentRowView {
    id: root

    required property TargetRow modelData

    control: modelData
    background: modelData.targetbackground
    comment: modelData.targetcomment
    created: modelData.targetcreated
    enlargeButton: modelData.targetenlarge
    deleteButton: modelData.deletesubject

    TickButton {
        control: root.modelData.targettick
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        done: root.modelData.targetbackground.marked
    }
}
