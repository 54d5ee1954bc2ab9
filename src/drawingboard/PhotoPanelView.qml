pragma ComponentBehavior: Bound

import QtQuick
import Planner.DrawingBoard
import Planner.Toolkit

// The photo panel and its message above the paper, and its help over the paper.
Item {
    id: root

    required property BoardPhotoTools photos

    PanelItem {
        control: root.photos.mcPanel
        x: 72
        y: -108
        width: 172
        height: 48

        Card {
            anchors.fill: parent
            radius: height / 2
        }
        ButtonItem {
            control: root.photos.mcPanel.btnExit
            width: 76
            height: 48
            caption: qsTr("Photo")

            Caption {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Photo")
            }
        }
        BoardTool {
            control: root.photos.mcPanel.btnSave
            x: 80
            y: 2
            caption: qsTr("Add a stamped copy of the photo to my pictures")
            icon: "save_alt"
        }
        BoardTool {
            control: root.photos.mcPanel.btnHelp
            x: 124
            y: 2
            caption: qsTr("Help with photos")
            icon: "help_outline"
        }
    }

    LabelText {
        control: root.photos.infoBox
        x: 76
        y: -55
        width: 380
        font.pixelSize: Theme.captionSize
    }

    ButtonItem {
        control: root.photos.mcHelp
        x: 24
        y: 130
        width: 382
        height: help.height + 48
        radius: Theme.cardRadius
        caption: qsTr("Close the help")

        Card {
            anchors.fill: parent
            color: Theme.paper
        }
        Column {
            id: help
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16

            PlainText {
                text: qsTr("Drawing on a photo")
                font.pixelSize: Theme.headingSize
                font.weight: Font.DemiBold
            }
            Repeater {
                model: [
                    {icon: "photo_library", text: qsTr("Choose one of your pictures to draw over.")},
                    {icon: "photo_camera", text: qsTr("Take a new photo. A wide one is turned to fit.")},
                    {icon: "hide_image", text: qsTr("Remove the photo. Your drawing stays.")},
                    {icon: "save_alt", text: qsTr("Add a stamped copy of the photo, without your drawing, to your pictures.")}
                ]

                Row {
                    id: tip

                    required property var modelData

                    spacing: 14

                    Icon { name: tip.modelData.icon }
                    PlainText {
                        width: help.width - 42
                        text: tip.modelData.text
                        wrapMode: Text.Wrap
                    }
                }
            }
            Caption { text: qsTr("Tap here to close.") }
        }
    }
}
