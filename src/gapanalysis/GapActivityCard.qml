import QtQuick
import Planner.GapAnalysis
import Planner.Toolkit

// One feed-forward activity and its answer. Either may be missing.
GapCard {
    id: root

    required property GapObjectivePanel panel
    required property int index
    readonly property Label activity: panel.feedforward[index]
    readonly property Label answer: panel.feedanswer[index]

    visible: activity.visible || answer.visible

    LabelCaption {
        control: root.panel.fftitle[root.index]
        font.weight: Font.DemiBold
    }
    GapParagraph { control: root.activity }
    LabelCaption {
        control: root.panel.ffanswer[root.index]
        font.weight: Font.DemiBold
    }
    RoundBox {
        width: parent.width
        height: Math.max(Theme.controlHeight, answerText.height + 24)
        radius: Theme.fieldRadius
        color: Theme.goodTint
        visible: root.answer.visible

        GapParagraph {
            id: answerText
            control: root.answer
            anchors.centerIn: parent
            width: parent.width - 24

            Accessible.ignored: cover.visible
        }
        PillButton {
            id: cover
            control: root.panel.feedanswercover[root.index]
            anchors.fill: parent
            radius: Theme.fieldRadius
            kind: PillButton.Secondary
            caption: qsTr("Show the answer")
        }
    }
}
