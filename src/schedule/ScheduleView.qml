import QtQuick
import Planner.App
import Planner.Schedule
import Planner.Toolkit

ScreenArt {
    id: root

    required property ScheduleScreen screen

    BackButton { control: root.screen.scheduleback }

    ScreenTitle {
        text: qsTr("Revision schedule")
        opacity: root.screen.scheduleback.alpha
    }

    PanelItem {
        control: root.screen.schedule

        Repeater {
            model: root.screen.schedule.weekclip

            ChoicePill {
                required property ClipButton modelData
                required property int index

                choice: modelData
                x: 12 + index * 90
                y: 68
                width: 84
                height: 44
                caption: qsTr("Week %1").arg(index + 1)
            }
        }
        PanelItem {
            control: root.screen.schedule.saveschedule
            x: 372
            y: 68
            width: 96
            height: 44

            PillButton {
                control: root.screen.schedule.saveschedule.button
                anchors.fill: parent
                caption: qsTr("Save")
            }
        }
        ScheduleGridView {
            grid: root.screen.schedule
            x: 48
            y: 140
            width: 420
            height: 480
        }
    }

    SubjectPaletteView { subjects: root.screen.schedulesublist }
}
