import QtQuick
import Planner.GapAnalysis
import Planner.Toolkit

PanelItem {
    id: root

    required property GapSlot modelData

    control: modelData
    width: 229
    height: 38

    ClipItem {
        id: band
        control: root.modelData.dataskill
        anchors.fill: parent

        RoundBox {
            anchors.fill: parent
            radius: 8
            color: sign.tint
        }
        MarkBandIcon {
            id: sign
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            band: band.look
        }
    }
    RoundBox {
        x: 29
        y: 3
        width: 46
        height: 32
        radius: 6
        color: Theme.surface
        border.color: score.activeFocus ? Theme.brand : Theme.edge
        border.width: Theme.lines(score.activeFocus ? 2 : 1)

        FieldInput {
            id: score
            control: root.modelData.datavalue
            anchors.fill: parent
            leftPadding: 2
            rightPadding: 2
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            // A teacher's 12.25, or a long typed number, still fits.
            font.pixelSize: text.length > 4 ? Theme.denseSize : Theme.bodySize

            Accessible.name: root.modelData.objective.text
        }
    }
    LabelText {
        control: root.modelData.objective
        x: 81
        y: 2
        width: 76
        height: 19
        maximumLineCount: 1
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.captionSize
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        // Labels such as 10(b)(ii) and 10(b)(iii) differ only at their ends.
        minimumPixelSize: 9
    }
    LabelCaption {
        control: root.modelData.mark
        x: 81
        y: 20
        width: 76
        font.pixelSize: Theme.denseSize
    }
    IconButton {
        control: root.modelData.ff
        x: 155
        height: root.height
        caption: qsTr("Feed-forward activities")
        icon: "edit_note"
        iconSize: 26
        color: Theme.brand
    }
    IconButton {
        control: root.modelData.obj
        x: root.width - width
        width: 36
        height: root.height
        caption: qsTr("Objective")
        icon: "track_changes"
        iconSize: 22
        color: Theme.brand
    }
}
