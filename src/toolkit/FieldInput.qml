import QtQuick
import Planner.Toolkit

// The bare art of a TextField: its text and cursor, with no frame.
TextInput {
    id: root

    required property TextField control

    objectName: control.objectName
    text: control.text
    visible: control.visible
    enabled: control.takesTaps
    clip: contentWidth > width - leftPadding - rightPadding || contentHeight > height - topPadding - bottomPadding
    activeFocusOnTab: true
    selectByMouse: true
    autoScroll: activeFocus // A long text rests at its start.
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    selectionColor: Theme.brand
    selectedTextColor: Theme.surface
    font.family: Theme.typeFamily
    font.pixelSize: Theme.bodySize
    font.hintingPreference: Font.PreferNoHinting
    inputMethodHints: Qt.ImhNoPredictiveText

    onTextEdited: cursorPosition = control.edit(text, cursorPosition)

    FingerCursor { field: root }

    Accessible.role: Accessible.EditableText
}
