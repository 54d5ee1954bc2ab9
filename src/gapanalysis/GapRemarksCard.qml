import QtQuick
import Planner.Toolkit

// One pair of the written report's texts, under its caption.
GapCard {
    id: root

    required property var remarks
    property alias caption: heading.text
    property alias icon: badge.icon
    property alias iconColor: badge.iconColor
    property alias tint: badge.color

    Row {
        spacing: 12

        IconBadge {
            id: badge
            width: 40
        }
        PlainText {
            id: heading
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.headingSize
            font.weight: Font.DemiBold
        }
    }
    Caption {
        text: qsTr("Your teacher has written nothing here.")
        visible: root.remarks.every(remark => remark.text === "")
    }
    Repeater {
        model: root.remarks

        GapParagraph {
            required property Label modelData

            control: modelData
            visible: text !== ""
        }
    }
}
