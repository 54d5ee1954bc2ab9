pragma ComponentBehavior: Bound

import QtQuick
import Planner.App
import Planner.Classroom
import Planner.Toolkit

ScreenArt {
    id: root

    required property RewardsScreen screen

    PanelItem {
        control: root.screen.rewards

        // The panel rests this far to the left of the stage.
        Item {
            x: 3.6

            ScreenTitle { text: qsTr("Rewards") }

            RoundBox {
                x: Theme.margin
                y: Theme.contentTop
                width: Theme.contentWidth
                height: 100
                radius: Theme.cardRadius
                color: Theme.brand

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 4

                    LabelText {
                        control: root.screen.rewards.current
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.surface
                        font.pixelSize: 24
                        font.weight: Font.Bold
                        fontSizeMode: Text.HorizontalFit
                    }
                    Caption {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.tint
                        text: qsTr("Use each part of your planner to light its shield.")
                    }
                }
            }
            Grid {
                x: Theme.margin
                y: 192
                columns: 3
                spacing: Theme.gap

                Repeater {
                    model: [
                        [qsTr("Timetable"), "view_week"],
                        [qsTr("Homework"), "assignment"],
                        [qsTr("Tutor record"), "groups"],
                        [qsTr("Subject record"), "menu_book"],
                        [qsTr("Revision cards"), "style"],
                        [qsTr("Targets"), "flag"],
                        [qsTr("Websites"), "language"],
                        [qsTr("Triumphs"), "emoji_events"],
                        [qsTr("Dates"), "event"]
                    ]

                    RewardShieldView {
                        required property int index
                        required property var modelData

                        control: root.screen.rewards.shield[index]
                        count: root.screen.rewards.count[index]
                        caption: modelData[0]
                        icon: modelData[1]
                    }
                }
            }
        }
    }

    BackButton { control: root.screen.shieldback }
}
