import QtQuick
import Planner.App
import Planner.Toolkit

PopupCard {
    id: root

    required property CommentForm form
    property alias question: box.caption

    control: form

    TextBox {
        id: box
        control: root.form.comment
        lines: 5
    }
    Caption { text: qsTr("Leave it empty to cancel.") }
    PillButton {
        control: root.form.savesubject
        width: parent.width
        caption: qsTr("Save")
    }
}
