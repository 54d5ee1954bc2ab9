import QtQuick
import Planner.App
import Planner.GapAnalysis

ScreenArt {
    id: root

    required property GapAnalysisScreen screen

    TitledListView {
        titledList: root.screen.gapanalysis
        icon: "insights"
        subtitle: qsTr("Gap analysis")
        emptyTitle: qsTr("No gap analyses yet")
        emptyHint: qsTr("When a teacher has marked an assessment, you can go through it here question by question.")
    }

    popups: [
        GapOverviewView { overview: root.screen.openAnalysis.gapanalysisoverview },
        GapObjectiveView { panel: root.screen.openAnalysis.objectivefeedforward },
        GapWrittenReportView { panel: root.screen.openAnalysis.gapanalysisreport }
    ]
}
