import QtQuick
import Planner.App
import Planner.Toolkit

NoticeCard {
    required property ConnectionErrorPanel panel

    control: panel
    button: panel.okbutton
    title: panel.refused ? qsTr("Not saved") : qsTr("No connection")
    message: panel.refused
             ? qsTr("Your school didn’t accept this, so it hasn’t been saved. Try again later, or ask your teacher.")
             : qsTr("We couldn’t reach your school. Check your internet connection, then try again.")
}
