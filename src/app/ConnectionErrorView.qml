import QtQuick
import Planner.App
import Planner.Toolkit

NoticeCard {
    required property ConnectionErrorPanel panel

    control: panel
    button: panel.okbutton
    title: panel.title
    message: panel.message
}
