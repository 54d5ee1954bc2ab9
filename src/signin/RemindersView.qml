pragma ComponentBehavior: Bound

import QtQuick
import Planner.App
import Planner.SignIn
import Planner.Toolkit

ScreenArt {
    id: root

    required property RemindersScreen screen

    popups: PopupCard {
        control: root.screen.reminders
        title: qsTr("Coming up")

        // A row without a reminder keeps its place, but the card ends after the last one that has. Each date and
        // text is shown whole, and the rows scroll when they are more than the card can hold.
        Scroller {
            height: Math.min(contentHeight, 480)

            Repeater {
                model: root.screen.reminders.date

                Item {
                    id: row

                    required property Label modelData
                    required property int index

                    width: parent.width
                    height: Math.max(56, lines.height + 12)
                    visible: index < root.screen.reminders.rowsInUse

                    Column {
                        id: lines
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: 4

                        RoundBox {
                            width: Math.min(parent.width, date.implicitWidth + 20)
                            height: date.height + 8
                            radius: 8
                            color: Theme.tint
                            visible: row.modelData.visible

                            LabelText {
                                id: date
                                control: row.modelData
                                x: 10
                                y: 4
                                width: parent.parent.width - 20
                                wrapMode: Text.Wrap
                                color: Theme.brand
                                font.pixelSize: Theme.captionSize
                                font.weight: Font.DemiBold
                            }
                        }
                        LabelText {
                            control: root.screen.reminders.reminder[row.index]
                            width: parent.width
                            scrolls: true
                            wrapMode: Text.Wrap
                            lineHeight: 1.15
                        }
                    }
                }
            }
        }
        PillButton {
            control: root.screen.reminders.submitwebsite
            width: parent.width
            caption: qsTr("OK")
        }
    }
}
