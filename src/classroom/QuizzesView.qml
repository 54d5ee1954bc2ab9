import QtQuick
import Planner.App
import Planner.Classroom
import Planner.Toolkit

ScreenArt {
    id: root

    required property QuizzesScreen screen
    readonly property QuizCard card: screen.quizquestionviewer

    TitledListView {
        titledList: root.screen.quizzes
        subtitle: qsTr("Quizzes")
        icon: "quiz"
        emptyTitle: qsTr("No quizzes yet")
        emptyHint: qsTr("Quizzes that your teacher sets for this subject will show here.")
    }

    popups: SheetCard {
        control: root.card

        LabelText {
            control: root.card.quizitem
            x: 32
            y: 26
            color: Theme.brand
            font.weight: Font.DemiBold
        }
        FittedLabel {
            control: root.card.question
            x: 32
            y: 112.5 - height / 2
            width: Theme.stageWidth - 2 * x
            height: 92
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
        }
        Grid {
            x: 24
            y: 160.5
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: 10.25

            Repeater {
                model: root.card.option

                QuizOptionView {}
            }
        }
        PillButton {
            control: root.card.closebutton
            x: 24
            y: Theme.footerTop - 4
            width: Theme.stageWidth - 2 * x
            kind: PillButton.Secondary
            caption: qsTr("Close the quiz")
        }
    }
}
