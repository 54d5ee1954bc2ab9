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

        // A row without a reminder keeps its place, but the card ends after the last one that has.
        Item {
            width: parent.width
            height: root.screen.reminders.rowsInUse * 56

            Repeater {
                model: root.screen.reminders.date

                Item {
                    id: row

                    required property Label modelData
                    required property int index

                    y: index * height
                    width: parent.width
                    height: 56
                    visible: modelData.visible

                    Rectangle {
                        id: chip
                        anchors.verticalCenter: parent.verticalCenter
                        width: 84
                        height: 36
                        radius: Theme.fieldRadius
                        color: Theme.tint

                        LabelText {
                            control: row.modelData
                            anchors.fill: parent
                            anchors.margins: 4
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.brand
                            font.pixelSize: Theme.captionSize
                            font.weight: Font.DemiBold
                            fontSizeMode: Text.HorizontalFit
                        }
                    }
                    LabelText {
                        control: root.screen.reminders.reminder[row.index]
                        anchors.fill: parent
                        anchors.leftMargin: chip.width + 14
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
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
