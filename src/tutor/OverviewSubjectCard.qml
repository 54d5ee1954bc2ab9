import QtQuick
import Planner.Toolkit
import Planner.Tutor

PopupCard {
    id: root

    required property OverviewSubjectForm form

    control: form
    title: qsTr("New subject")

    TextBox {
        control: root.form.subjectadd
        caption: qsTr("Subject")
    }
    TextBox {
        control: root.form.classadd
        caption: qsTr("Class, as on your timetable")
    }
    Caption { text: qsTr("Fill in both boxes, or leave both empty to cancel.") }
    PillButton {
        control: root.form.subjectsubmit2
        width: parent.width
        caption: qsTr("Add")
    }
}
