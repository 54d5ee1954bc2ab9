import QtQuick
import Planner.App
import Planner.Organiser
import Planner.Toolkit

ScreenArt {
    id: root

    required property HomeworkScreen screen
    readonly property HomeworkForm form: screen.homeworkview

    OrganiserListView {
        list: root.screen.homeworkrecord
        rows: root.screen.homeworkrecord.homework
        rowView: HomeworkRowView {}
        emptyIcon: "assignment"
        emptyTitle: qsTr("No homework")
        emptyHint: qsTr("Add it when it is set, and you will be reminded each time you sign in.")
        addCaption: qsTr("Add homework")

        ScreenTitle { text: qsTr("Homework") }
    }

    BackButton { control: root.screen.homeworkback }

    NextPageArrow { arrow: root.screen.forward }

    popups: [
        PopupCard {
            control: root.form
            title: root.form.purpose.marked ? qsTr("Homework") : qsTr("New homework")

            TextBox {
                control: root.form.homeworksubject
                caption: qsTr("Subject")
            }
            TextBox {
                control: root.form.homeworktask
                caption: qsTr("Task (letters only)")
                lines: 5
            }
            Row {
                spacing: 12

                DateStepperView {
                    stepper: root.form.day
                    width: 174
                    caption: qsTr("Day due")
                }
                DateStepperView {
                    stepper: root.form.month
                    width: 174
                    caption: qsTr("Month due")
                }
            }
            Caption {
                width: parent.width
                text: root.form.purpose.marked ? qsTr("If you change it, it is added as new homework.")
                                               : qsTr("Leave the subject empty to cancel.")
            }
            PillButton {
                control: root.form.submit
                width: parent.width
                caption: root.form.purpose.marked ? qsTr("Done") : qsTr("Save")
            }
        },
        EntryDeletionCard {
            question: root.screen.homeworkdeletemessage
            title: qsTr("Delete this homework?")
        }
    ]
}
