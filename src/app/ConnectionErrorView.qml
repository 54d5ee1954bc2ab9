import QtQuick
import Planner.App
import Planner.Toolkit

NoticeCard {
    required property ConnectionErrorPanel panel

    control: panel
    button: panel.okbutton
    title: qsTr("No connection")
    message: qsTr("We couldn’t reach your school. Check your internet connection, then try again.")
}
