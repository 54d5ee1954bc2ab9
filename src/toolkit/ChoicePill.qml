import QtQuick
import Planner.Toolkit

// A tab, or one of a few options: filled while its button is marked.
PillButton {
    required property ClipButton choice
    readonly property int look: choice.clip.look

    control: choice
    kind: choice.clip.marked ? PillButton.Primary : PillButton.Secondary
    font.pixelSize: Theme.captionSize

    Accessible.role: Accessible.RadioButton
    Accessible.checked: choice.clip.marked
}
