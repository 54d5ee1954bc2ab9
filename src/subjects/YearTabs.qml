import QtQuick
import Planner.Subjects
import Planner.Toolkit

// The row of year buttons under a screen's title.
Row {
    property alias tabs: repeater.model

    x: Theme.margin
    y: 76
    spacing: 7

    Repeater {
        id: repeater

        Item {
            id: tab

            required property YearTab modelData

            objectName: modelData.objectName
            width: 58
            height: 48

            ClipItem {
                id: highlight
                control: tab.modelData.graphyearselect
                anchors.fill: parent

                PillButton {
                    control: tab.modelData.yearselect
                    anchors.fill: parent
                    kind: highlight.marked ? PillButton.Primary : PillButton.Secondary
                    caption: tab.modelData.yearname.text

                    Accessible.name: qsTr("Year %1").arg(caption)
                    Accessible.checked: highlight.marked
                }
            }
        }
    }
}
