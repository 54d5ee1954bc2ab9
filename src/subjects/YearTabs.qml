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

            ChoicePill {
                choice: tab.modelData.yearselect
                anchors.fill: parent
                caption: tab.modelData.yearname.text
                font.pixelSize: Theme.bodySize

                Accessible.name: qsTr("Year %1").arg(caption)
            }
        }
    }
}
