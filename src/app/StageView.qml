pragma ComponentBehavior: Bound

import QtQuick
import Planner.App
import Planner.Toolkit

// The stage, scaled evenly to the window, and its layers from the bottom up.
Rectangle {
    id: root

    required property AppStage stage

    width: Theme.stageWidth
    height: Theme.stageHeight
    color: Theme.line

    Binding {
        target: Theme
        property: "stageScale"
        value: stageArea.scale * root.Screen.devicePixelRatio
    }

    TapArea {
        id: stageArea
        objectName: "stage"
        anchors.centerIn: parent
        width: Theme.stageWidth
        height: Theme.stageHeight
        scale: Math.min(root.width / width, root.height / height)
        clip: true

        Rectangle {
            anchors.fill: parent
            color: Theme.tint
            visible: root.stage.world.alpha < 1
        }

        Rectangle {
            objectName: root.stage.world.objectName
            anchors.fill: parent
            color: Theme.paper
            opacity: root.stage.world.alpha
        }

        Item {
            anchors.fill: parent
            // Keeps the keyboard, too, from reaching a dimmed screen.
            enabled: !root.stage.overlay.fadedbackground.takesTaps

            Repeater {
                model: root.stage.screens

                // Only the screen on show has its art. A visit makes the art afresh, and the memory of every
                // screen that has been seen is not kept.
                Loader {
                    required property AppScreen modelData

                    active: modelData.current
                    Component.onCompleted: setSource(modelData.art, {screen: modelData, popupLayer: popups})
                }
            }
        }

        BusyOverlayView {
            anchors.fill: parent
            overlay: root.stage.overlay
            covered: root.stage.popupOpen
        }

        Item {
            id: popups
            anchors.fill: parent
            enabled: !root.stage.popupsCovered
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            visible: root.stage.popupsCovered
        }

        Repeater {
            model: root.stage.errorconnectionmessage

            Loader {
                required property ConnectionErrorPanel modelData

                active: modelData.inSight
                Component.onCompleted: setSource("ConnectionErrorView.qml", {panel: modelData})
            }
        }

        Loader {
            active: root.stage.signinended.inSight
            Component.onCompleted: setSource("ConnectionErrorView.qml", {panel: root.stage.signinended})
        }

        IconButton {
            control: root.stage.crashed
            x: Theme.stageWidth - width - 8
            y: 8
            caption: qsTr("Reload this screen")
            icon: "refresh"
            fill: Qt.alpha(Theme.surface, root.stage.overlay.fadedbackground.alpha)
        }
    }
}
