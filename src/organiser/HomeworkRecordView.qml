import QtQuick
import Planner.App
import Planner.Organiser
import Planner.Toolkit

ScreenArt {
    id: root

    required property HomeworkRecordScreen screen
    readonly property HomeworkGradeGrid record: screen.record

    PanelItem {
        control: root.record

        ScreenTitle {
            control: root.record.recordfocus
            subtitle: qsTr("Homework record")
        }
        Card {
            x: Theme.margin
            y: Theme.contentTop
            width: Theme.contentWidth
            height: 632

            Caption {
                x: grid.x
                y: 14
                text: qsTr("Your grade or mark for each piece of homework")
            }
            Row {
                x: grid.x
                y: 44
                spacing: grid.columnSpacing

                Repeater {
                    model: 8

                    Caption {
                        required property int index

                        width: 49
                        horizontalAlignment: Text.AlignHCenter
                        text: index + 1
                        color: Theme.brand
                        font.weight: Font.DemiBold
                    }
                }
            }
            Column {
                x: grid.x
                y: grid.y - 24

                Repeater {
                    model: [qsTr("Autumn 1"), qsTr("Autumn 2"), qsTr("Spring 1"), qsTr("Spring 2"),
                            qsTr("Summer 1"), qsTr("Summer 2")]

                    Caption {
                        required property string modelData

                        height: 92
                        text: modelData
                    }
                }
            }
            Grid {
                id: grid
                x: 14
                y: 98
                columns: 8
                columnSpacing: 4
                rowSpacing: 92 - Theme.controlHeight

                Repeater {
                    model: root.record.cells

                    HomeworkGradeCell {}
                }
            }
        }
        FooterButton {
            control: root.record.addhomework
            width: 218
            kind: PillButton.Secondary
            caption: qsTr("Homework list")
        }
        PanelItem {
            control: root.record.savesubjectprofile

            FooterButton {
                control: root.record.savesubjectprofile.button
                x: Theme.stageWidth - Theme.margin - width
                width: 218
                caption: qsTr("Save grades")
            }
        }
    }

    BackButton { control: root.screen.backbuttonhomework }
}
