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

        ClipItem {
            id: tab

            required property YearTab modelData

            control: modelData.graphyearselect
            objectName: modelData.objectName
            width: 58
            height: 48

            PillButton {
                control: tab.modelData.yearselect
                anchors.fill: parent
                kind: tab.marked ? PillButton.Primary : PillButton.Secondary
                caption: tab.modelData.yearname.text

                Accessible.name: qsTr("Year %1").arg(caption)
                Accessible.checked: tab.marked
            }
        }
    }
}
