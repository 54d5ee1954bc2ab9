import QtQuick
import Planner.App
import Planner.Organiser
import Planner.Toolkit

ScreenArt {
    id: root

    required property DatesScreen screen
    readonly property ImportantDateForm form: screen.dateview

    OrganiserListView {
        list: root.screen.datecard
        rows: root.screen.datecard.importantdate
        rowView: DateRowView {}
        emptyIcon: "event"
        emptyTitle: qsTr("No dates yet")
        emptyHint: qsTr("Keep exams, trips and deadlines here, and you will be reminded when you sign in.")
        addCaption: qsTr("Add a date")

        ScreenTitle { text: qsTr("Important dates") }
    }

    BackButton { control: root.screen.dateback }

    NextPageArrow { arrow: root.screen.forward }

    popups: [
        PopupCard {
            control: root.form
            title: qsTr("New date")

            TextBox {
                control: root.form.importantsubject
                caption: qsTr("Event (letters only)")
            }
            Row {
                spacing: 12

                DateStepperView {
                    stepper: root.form.day
                    width: 112
                    caption: qsTr("Day")
                }
                DateStepperView {
                    stepper: root.form.month
                    width: 112
                    caption: qsTr("Month")
                }
                DateStepperView {
                    stepper: root.form.year
                    width: 112
                    caption: qsTr("Year")
                }
            }
            Caption { text: qsTr("Leave the event empty to cancel.") }
            PillButton {
                control: root.form.submit
                width: parent.width
                caption: qsTr("Save")
            }
        },
        EntryDeletionCard {
            question: root.screen.datedeletemessage
            title: qsTr("Delete this date?")
        }
    ]
}
