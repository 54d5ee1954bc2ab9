import QtQuick
// Qt's own dialog takes its style from the first import of the controls: this one, as in the viewfinder.
// qmllint disable unused-imports
import QtQuick.Controls.Basic
// qmllint enable unused-imports
import QtQuick.Dialogs
import QtQuick.Templates as T

Item {
    id: root

    required property var prompt
    required property Item host
    required property url folder
    required property string patterns

    readonly property string filter: qsTr("Pictures (%1)").arg(patterns)

    // The dialog that Qt draws itself shows a filter by its patterns, and a picture has many.
    function nameFilter(item: Item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            const box = child instanceof T.ComboBox ? child as T.ComboBox : null
            if (box && box.currentText === filter) {
                box.displayText = qsTr("Pictures")
                return true
            }
            if (nameFilter(child))
                return true
        }
        return false
    }

    parent: host

    Component.onCompleted: {
        dialog.open()
        nameFilter(T.Overlay.overlay)
    }

    FileDialog {
        id: dialog
        title: qsTr("Choose a photo")
        currentFolder: root.folder
        nameFilters: [root.filter]
        onAccepted: root.prompt.choose(selectedFile)
        onRejected: root.prompt.cancel()
    }
}
