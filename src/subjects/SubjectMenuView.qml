import QtQuick
import Planner.App
import Planner.Subjects
import Planner.Toolkit

ScreenArt {
    id: root

    required property SubjectMenuScreen screen
    readonly property RecordPanel record: screen.record

    component Tile: TileButton {
        width: 144
        height: 113
    }

    PanelItem {
        control: root.record

        ScreenTitle { control: root.record.recordfocus }
        YearTabs { tabs: root.record.yearselected }

        Card {
            x: Theme.margin
            y: 138
            width: Theme.contentWidth
            height: 396

            Grid {
                x: 16
                y: 16
                flow: Grid.TopToBottom
                rows: 3
                columnSpacing: Theme.gap
                rowSpacing: 16

                GradeBox {
                    control: root.record.aut1
                    padlock: root.record.padlock[1]
                    caption: qsTr("Autumn 1")
                }
                GradeBox {
                    control: root.record.aut2
                    padlock: root.record.padlock[2]
                    caption: qsTr("Autumn 2")
                }
                GradeBox {
                    control: root.record.target2
                    padlock: root.record.padlock[0]
                    caption: qsTr("KS2 average")
                }
                GradeBox {
                    control: root.record.spr1
                    padlock: root.record.padlock[3]
                    caption: qsTr("Spring 1")
                }
                GradeBox {
                    control: root.record.spr2
                    padlock: root.record.padlock[4]
                    caption: qsTr("Spring 2")
                }
                GradeBox {
                    control: root.record.target1
                    padlock: root.record.padlock[7]
                    caption: qsTr("Target")
                }
                GradeBox {
                    control: root.record.sum1
                    padlock: root.record.padlock[5]
                    caption: qsTr("Summer 1")
                }
                GradeBox {
                    control: root.record.sum2
                    padlock: root.record.padlock[6]
                    caption: qsTr("Summer 2")
                }
            }
            PillButton {
                control: root.record.websites
                x: 16
                y: 322
                width: 200
                kind: PillButton.Secondary
                caption: qsTr("About grades")
            }
            PanelItem {
                control: root.record.savesubjectprofile

                PillButton {
                    control: root.record.savesubjectprofile.button
                    x: 232
                    y: 322
                    width: 200
                    caption: qsTr("Save grades")
                }
            }
        }

        Grid {
            x: Theme.margin
            y: 550
            columns: 3
            spacing: 8

            Tile {
                control: root.record.targets
                caption: qsTr("Targets")
                icon: "flag"
            }
            Tile {
                control: root.record.graph
                caption: qsTr("Graph")
                icon: "show_chart"
            }
            Tile {
                control: root.record.revision
                caption: qsTr("Revision")
                icon: "style"
            }
            Tile {
                control: root.record.afl
                caption: qsTr("In class")
                icon: "record_voice_over"
            }
            Tile {
                control: root.record.homework
                caption: qsTr("Homework")
                icon: "assignment"
            }
            Tile {
                control: root.record.importancedates
                caption: qsTr("Dates")
                icon: "event"
            }
        }
    }

    PanelItem {
        control: root.screen.backbutton

        BackButton { control: root.screen.backbutton.button }
    }

    popups: GradeDescriptionsView { descriptions: root.screen.gradesdescribed }
}
