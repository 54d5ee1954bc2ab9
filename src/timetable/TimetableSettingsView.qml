import QtQuick
import Planner.Timetable
import Planner.Toolkit

PopupCard {
    id: root

    required property TimetableSettingsForm form

    control: form
    title: qsTr("Timetable settings")

    Row {
        spacing: 12

        TextBox {
            control: root.form.noweeks
            width: 174
            caption: qsTr("Weeks (1 or 2)")
            inputMethodHints: Qt.ImhDigitsOnly
        }
        TextBox {
            control: root.form.noperiods
            width: 174
            caption: qsTr("Periods a day (3 to 6)")
            inputMethodHints: Qt.ImhDigitsOnly
        }
    }
    Column {
        spacing: 5
        bottomPadding: 12

        Caption { text: qsTr("Days") }
        Row {
            spacing: 12

            ChoicePill {
                choice: root.form.weekend2
                width: 174
                caption: qsTr("Monday to Friday")
            }
            ChoicePill {
                choice: root.form.weekend1
                width: 174
                caption: qsTr("Monday to Sunday")
            }
        }
    }
    PillButton {
        control: root.form.submitsettings
        width: parent.width
        caption: qsTr("Done")
    }
}
