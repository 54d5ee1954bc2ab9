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

    footer: DialogButtonBox {
        buttonLayout: DialogButtonBox.AndroidLayout
        onAccepted: shutter.captureToFile(root.file)
        onRejected: root.prompt.cancel()

        Button {
            implicitHeight: 56
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            implicitHeight: 56
            text: qsTr("Take photo")
            highlighted: true
            enabled: shutter.readyForCapture
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
