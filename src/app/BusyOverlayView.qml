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

    Rectangle {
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

                    Rectangle {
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
}
