pragma ComponentBehavior: Bound

import QtQuick
import Planner.GapAnalysis
import Planner.Toolkit

GapReadingSheet {
    id: root

    required property GapObjectivePanel panel

    control: panel
    heading: panel.question
    icon: "track_changes"
    done: panel.submitwebsite

    GapCard {
        color: Theme.tint
        border.width: 0

        GapParagraph {
            control: root.panel.objective
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("No objective has been given for this question.")
                visible: root.panel.objective.text === ""
            }
        }
    }
    Repeater {
        model: root.panel.feedforward.length

        GapActivityCard { panel: root.panel }
    }
}
