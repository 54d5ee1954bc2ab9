import QtQuick
import Planner.Classroom
import Planner.Toolkit

Item {
    id: root

    required property FastestFinger race

    NoticeCard {
        control: root.race.waitingmessage
        button: root.race.waitingmessage.nobutton
        title: qsTr("Get ready…")
        message: qsTr("Waiting for the next race. Press GO as soon as you see it.")
        buttonCaption: qsTr("Cancel")
    }

    PopupCard {
        control: root.race.fastestfinger

        LabelText {
            control: root.race.fastestfinger.results
            width: parent.width
            font.pixelSize: 24
            font.weight: Font.Bold
        }
        Item {
            width: parent.width
            height: 300

            IconPicture {
                anchors.centerIn: parent
                name: "timer"
                size: 96
                color: Theme.edge
            }
            ButtonItem {
                control: root.race.fastestfinger.fingergo
                anchors.centerIn: parent
                width: height
                height: parent.height
                caption: go.text

                RoundBox {
                    objectName: root.race.fastestfinger.gobutton.objectName
                    anchors.fill: parent
                    visible: root.race.fastestfinger.gobutton.visible
                    radius: width / 2
                    color: Theme.good

                    PlainText {
                        id: go
                        anchors.centerIn: parent
                        text: qsTr("GO")
                        color: Theme.surface
                        font.pixelSize: 96
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    PopupCard {
        control: root.race.fastestfingerwinner
        title: qsTr("You were the fastest!")

        IconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            icon: "emoji_events"
            color: Theme.middlingTint
            iconColor: Theme.middling
        }
        PillButton {
            control: root.race.fastestfingerwinner.nobutton
            width: parent.width
            caption: qsTr("OK")
        }
    }
}
