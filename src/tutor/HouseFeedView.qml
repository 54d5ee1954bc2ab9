import QtQuick
import Planner.Toolkit
import Planner.Tutor

RoundBox {
    id: root

    required property HouseFeedTicker ticker

    width: Theme.contentWidth
    height: Theme.controlHeight
    radius: Theme.cardRadius
    color: Theme.tint

    Icon {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "campaign"
    }
    PlainText {
        x: 46
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("House\nnews")
        color: Theme.brand
        font.pixelSize: Theme.denseSize
        font.weight: Font.DemiBold
    }
    Item {
        objectName: "feedBand"
        x: 98
        width: 340
        height: parent.height
        clip: true

        LabelText {
            id: feed
            control: root.ticker
            x: root.ticker.x
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideNone
        }
    }

    Binding {
        target: root.ticker
        property: "textWidth"
        value: feed.implicitWidth
    }
}
