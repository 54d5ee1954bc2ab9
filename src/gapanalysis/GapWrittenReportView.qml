import QtQuick
import Planner.GapAnalysis
import Planner.Toolkit

GapReadingSheet {
    id: root

    required property GapWrittenReportPanel panel

    control: panel
    heading: panel.studentname
    subtitle: qsTr("Written report")
    icon: "description"
    done: panel.submitdate

    GapRemarksCard {
        remarks: root.panel.www
        caption: qsTr("What went well")
        icon: "thumb_up"
        iconColor: Theme.good
        tint: Theme.goodTint
    }
    GapRemarksCard {
        remarks: root.panel.ebi
        caption: qsTr("Even better if")
        icon: "trending_up"
        iconColor: Theme.middling
        tint: Theme.middlingTint
    }
    GapRemarksCard {
        remarks: root.panel.ff
        caption: qsTr("Feed forward")
        icon: "edit_note"
    }
}
