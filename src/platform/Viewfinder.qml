import QtMultimedia
import QtQuick
import QtQuick.Controls.Basic

// Covers the app's window, as a phone's camera does.
Page {
    id: root

    required property var prompt
    required property Item host
    required property string file

    parent: host
    anchors.fill: parent
    visible: devices.videoInputs.length > 0

    Component.onCompleted: visible ? camera.start() : prompt.fail()
    onVisibleChanged: if (!visible) prompt.fail()

    MediaDevices { id: devices }

    CaptureSession {
        videoOutput: preview
        camera: Camera {
            id: camera
            onErrorOccurred: root.prompt.fail()
        }
        imageCapture: ImageCapture {
            id: shutter
            onImageSaved: (request, path) => root.prompt.choose(path)
            onErrorOccurred: root.prompt.fail()
        }
    }

    VideoOutput {
        id: preview
        anchors.fill: parent
    }

    footer: Pane {
        contentItem: Row {
            layoutDirection: Qt.RightToLeft
            spacing: 12

            Button {
                implicitHeight: 56
                text: qsTr("Take photo")
                highlighted: true
                enabled: shutter.readyForCapture
                onClicked: shutter.captureToFile(root.file)
            }
            Button {
                implicitHeight: 56
                text: qsTr("Cancel")
                onClicked: root.prompt.cancel()
            }
        }
    }
}
