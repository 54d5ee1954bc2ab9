import QtQuick
import Planner.App
import Planner.Classroom
import Planner.Toolkit

ScreenArt {
    id: root

    required property AflMenu screen
    readonly property AflOptions menu: screen.feedbackoption

    PanelItem {
        control: root.menu

        ScreenTitle {
            control: root.menu.subjectname
            subtitle: qsTr("In class")
        }
        Column {
            x: Theme.margin
            y: Theme.contentTop
            spacing: Theme.gap

            Caption { text: qsTr("During the lesson") }
            AflMenuEntry {
                control: root.menu.abcdpad
                icon: "grid_view"
                caption: qsTr("Multiple choice")
                hint: qsTr("Answer A, B, C or D")
            }
            AflMenuEntry {
                control: root.menu.writtenpad
                icon: "edit_note"
                caption: qsTr("Written answer")
                hint: qsTr("Tell your teacher how it is going")
            }
            AflMenuEntry {
                control: root.menu.fastestfingerpad
                icon: "bolt"
                caption: qsTr("Fastest finger")
                hint: qsTr("Be the first in your class to press GO")
            }
            Caption {
                topPadding: 6
                text: qsTr("Any time")
            }
            AflMenuEntry {
                control: root.menu.quizpad
                icon: "quiz"
                caption: qsTr("Quizzes")
                hint: qsTr("Test yourself, one question at a time")
            }
            AflMenuEntry {
                control: root.menu.skillspad
                icon: "traffic"
                caption: qsTr("Skills tests")
                hint: qsTr("Mark each skill red, amber or green")
            }
            AflMenuEntry {
                control: root.menu.forumfeedback
                icon: "forum"
                caption: qsTr("Class forum")
                hint: qsTr("Read what others think, and join in")
            }
            AflMenuEntry {
                control: root.menu.gapfeedback
                icon: "insights"
                caption: qsTr("Gap analysis")
                hint: qsTr("See where your marks went")
            }
        }
    }

    BackButton { control: root.screen.feedbackback }

    popups: [
        LessonPadsView { pads: root.screen.pads },
        FastestFingerView { race: root.screen.race }
    ]
}
