import QtQuick
import Planner.App
import Planner.Schedule
import Planner.Timetable
import Planner.Toolkit

ScreenArt {
    id: root

    required property TimetableScreen screen

    BackButton { control: root.screen.timetableback }

    ScreenTitle {
        text: qsTr("Timetable")
        opacity: root.screen.timetableback.alpha
    }

    PanelItem {
        control: root.screen.timetable

        ChoicePill {
            id: weekA
            choice: root.screen.timetable.weekclip[0]
            x: 12
            y: 88
            width: 116
            caption: qsTr("Week A")
        }
        ChoicePill {
            choice: root.screen.timetable.weekclip[1]
            x: 134
            y: 88
            width: 116
            caption: qsTr("Week B")
        }
        PlainText {
            x: Theme.margin
            anchors.verticalCenter: weekA.verticalCenter
            visible: !weekA.visible
            text: qsTr("Every week")
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }
        IconButton {
            control: root.screen.timetable.settings1
            x: 260
            y: 88
            caption: qsTr("Settings")
            icon: "settings"
            color: Theme.brand
        }
        PillButton {
            control: root.screen.timetable.savesubjectprofile
            x: 326
            y: 88
            width: 142
            caption: qsTr("Save")
        }
    }

    TimetableGridView { grid: root.screen.grid }

    SubjectPaletteView {
        subjects: root.screen.schedulesublist

        Caption {
            x: 14
            y: 600
            text: root.screen.schedulesublist.revsub[0].visible
                ? qsTr("Tap a subject, then a lesson, to fill it in.")
                : qsTr("Tap a lesson to fill it in.")
        }
    }

    popups: [
        LessonEditorView { editor: root.screen.timetablemagnify },
        TimetableSettingsView { form: root.screen.timetablesettings }
    ]
}
