import QtQuick
import Planner.App
import Planner.Toolkit

ConfirmationCard {
    id: root

    required property CommentDeletion deletion
    property alias dateCaption: date.caption

    confirmation: deletion

    DetailLine {
        control: root.deletion.targetnumber
        caption: qsTr("Number")
    }
    DetailLine {
        id: date
        control: root.deletion.targetdate
    }
}
