import QtQuick
import Planner.App
import Planner.Toolkit

Item {
    id: root

    required property BusyOverlay overlay
    required property bool covered

    TapArea {
        objectName: root.overlay.fadedbackground.objectName
        anchors.fill: parent
        visible: root.overlay.fadedbackground.visible
        enabled: root.overlay.fadedbackground.takesTaps
        opacity: root.overlay.fadedbackground.alpha

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
    }

    RoundBox {
        id: spinner
        objectName: root.overlay.loadingbar.objectName
        anchors.centerIn: parent
        width: 88
        height: width
        radius: width / 2
        color: Theme.surface
        opacity: root.overlay.loadingbar.alpha
        visible: root.overlay.loadingbar.visible && opacity > 0 && !root.covered

        Accessible.role: Accessible.Animation
        Accessible.name: qsTr("Loading")

        Item {
            id: spiral
            objectName: "spiral"
            anchors.fill: parent

            Repeater {
                model: 8

                Item {
                    id: spoke

                    required property int index

                    anchors.fill: parent
                    rotation: index * 45

                    RoundBox {
                        x: 40
                        y: 19
                        width: 8
                        height: width
                        radius: width / 2
                        color: Theme.brand
                        opacity: (spoke.index + 1) / 8
                    }
                }
            }

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1100
                loops: Animation.Infinite
                running: spinner.visible
            }
        }
    }

    RoundBox {
        objectName: root.overlay.recoveryhint.objectName
        anchors.top: spinner.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(360, parent.width - 2 * Theme.margin)
        height: hintRow.height + 32
        radius: Theme.cardRadius
        color: Theme.surface
        opacity: root.overlay.recoveryhint.alpha
        visible: root.overlay.recoveryhint.visible && spinner.visible

        Row {
            id: hintRow
            anchors.centerIn: parent
            width: parent.width - 36
            spacing: 12

            Icon {
                name: "refresh"
                anchors.verticalCenter: parent.verticalCenter
            }
            PlainText {
                width: parent.width - 40
                wrapMode: Text.Wrap
                color: Theme.ink
                font.pixelSize: Theme.captionSize
                text: root.overlay.hint
            }
        }
    }
}
