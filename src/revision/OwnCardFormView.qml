import QtQuick
import Planner.Revision
import Planner.Toolkit

PopupCard {
    id: root

    required property OwnCardForm form
    property alias hint: hint.text

    control: form

    TextBox {
        control: root.form.revisionqu
        caption: qsTr("Question")
        lines: 3
    }
    TextBox {
        control: root.form.revisionans
        caption: qsTr("Answer")
        lines: 4
    }
    Caption {
        id: hint
        width: parent.width
    }
    PillButton {
        control: root.form.savesubject
        width: parent.width
        caption: qsTr("Save")
    }
}
