import QtQuick
import Planner.GapAnalysis
import Planner.Toolkit

GapSheet {
    id: root

    required property GapOverview overview

    control: overview

    BackButton {
        control: root.overview.gapback
        caption: qsTr("Previous page")
    }
    IconBadge {
        x: Theme.margin
        y: Theme.margin
        width: 40
        icon: "insights"
        visible: !root.overview.gapback.visible
    }
    LabelText {
        control: root.overview.title
        x: 68
        y: 4
        width: 340
        height: 40
        verticalAlignment: Text.AlignVCenter
        // A long assessment name takes a second line and a smaller size, so that the totals at its end show.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        font.pixelSize: Theme.headingSize
        font.weight: Font.Bold
        fontSizeMode: Text.Fit
        minimumPixelSize: 12

        Accessible.role: Accessible.Heading
    }
    Row {
        x: 68
        y: 44
        spacing: 12

        Repeater {
            model: [2, 3, 4]

            Row {
                id: key

                required property int modelData

                spacing: 4

                MarkBandIcon {
                    id: sign
                    band: key.modelData
                    size: 16
                }
                Caption {
                    text: sign.meaning
                    font.pixelSize: Theme.denseSize
                }
            }
        }
    }

    Grid {
        x: 8
        y: 76
        rows: 16
        flow: Grid.TopToBottom
        rowSpacing: 2
        columnSpacing: 6

        Repeater {
            model: root.overview.data

            GapSlotView {}
        }
    }
    EmptyNotice {
        visible: root.overview.emptyNotice.visible
        icon: "insights"
        title: qsTr("No questions yet")
        hint: qsTr("Your teacher hasn’t added the questions for this assessment.")
    }

    FooterButton {
        id: save
        control: root.overview.savesubjectprofile
        width: 190
        caption: qsTr("Save and close")
    }
    FooterButton {
        control: root.overview.viewreport
        x: save.x + save.width + Theme.gap
        width: 182
        kind: PillButton.Secondary
        caption: qsTr("Written report")
    }
    IconButton {
        control: root.overview.forward
        x: Theme.stageWidth - Theme.margin - width
        y: Theme.footerTop
        caption: qsTr("Next page")
        icon: "arrow_forward"
        color: Theme.brand
        fill: Theme.tint
    }
}
