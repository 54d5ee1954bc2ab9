import QtQuick
import Planner.Revision
import Planner.Toolkit

PanelItem {
    id: root

    required property RevisionCard card

    control: card

    ScreenTitle {
        control: root.card.revisionsubject
        subtitle: qsTr("Revision cards")
    }
    Item {
        x: Theme.margin
        y: 140

        CardFace {
            control: root.card.revisionqu
            middle: (18.75 + 202.7) / 2 + 10
            caption: qsTr("Question")
            font.weight: Font.DemiBold
        }
        CardFace {
            id: answer
            control: root.card.revisionans
            middle: (232.15 + 402.7) / 2 + 10
            caption: qsTr("Answer")
            visible: !cover.visible
        }
        ButtonItem {
            id: cover
            control: root.card.revealans
            anchors.fill: answer
            radius: Theme.cardRadius
            caption: qsTr("Tap to see the answer")

            RoundBox {
                anchors.fill: parent
                radius: cover.radius
                color: Theme.brand
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 58
                name: "visibility"
                size: 40
                color: Theme.surface
            }
            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 110
                text: cover.caption
                color: Theme.surface
                font.weight: Font.DemiBold
            }
        }
    }
    FooterButton {
        control: root.card.reportcard
        width: 160
        kind: PillButton.Secondary
        caption: root.card.targettick.visible ? qsTr("Reported") : qsTr("Report")
    }
    Icon {
        objectName: root.card.targettick.objectName
        x: 184
        y: Theme.footerTop + (Theme.controlHeight - height) / 2
        visible: root.card.targettick.visible
        name: "check_circle"
        size: 32
        color: Theme.good
    }
    PanelItem {
        control: root.card.forward3

        FooterButton {
            control: root.card.forward3.button
            x: Theme.stageWidth - Theme.margin - width
            caption: qsTr("Next card")
        }
    }
}
