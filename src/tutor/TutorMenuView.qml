import QtQuick
import Planner.App
import Planner.Toolkit
import Planner.Tutor

ScreenArt {
    id: root

    required property TutorMenu screen
    readonly property TutorRecord record: screen.tutorrecord

    component Tile: TileButton {
        width: (Theme.contentWidth - 2 * Theme.gap) / 3
        height: 114
    }

    PanelItem {
        control: root.record

        ScreenTitle { text: qsTr("Tutor group") }

        Column {
            x: Theme.margin
            y: Theme.contentTop
            spacing: Theme.gap

            HouseFeedView { ticker: root.record.housefeed }
            TutorRecordView { record: root.record }
            Grid {
                columns: 3
                spacing: Theme.gap

                Tile {
                    control: root.record.tutortarget
                    icon: "flag"
                    caption: qsTr("Targets")
                }
                Tile {
                    control: root.record.tutoroverview
                    icon: "table_chart"
                    caption: qsTr("All my grades")
                }
                Tile {
                    control: root.record.tutortriumph
                    icon: "emoji_events"
                    caption: qsTr("Activities")
                }
                Tile {
                    control: root.record.afl
                    icon: "record_voice_over"
                    caption: qsTr("In class")
                }
                Tile {
                    control: root.record.interestingfacts
                    icon: "lightbulb"
                    caption: qsTr("Did you know?")
                }
                Tile {
                    control: root.record.importancedates2
                    icon: "event"
                    caption: qsTr("Dates")
                }
            }
        }
    }

    PanelItem {
        control: root.screen.logout

        BackButton { control: root.screen.logout.button }
    }

    popups: FactView { viewer: root.screen.factviewer }
}
