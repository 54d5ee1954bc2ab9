import QtQuick
import QtQuick.Dialogs

Item {
    id: root

    required property var prompt
    required property Item host
    required property url folder
    required property string patterns

    parent: host

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog
        title: qsTr("Choose a photo")
        currentFolder: root.folder
        nameFilters: [qsTr("Pictures (%1)").arg(root.patterns)]
        options: FileDialog.HideNameFilterDetails
        onAccepted: root.prompt.choose(selectedFile)
        onRejected: root.prompt.cancel()
    }
}
