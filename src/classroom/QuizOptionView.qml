import QtQuick
import Planner.Classroom
import Planner.Toolkit

// An answer above its letter, which a tick or a cross joins once the card is marked.
ClipItem {
    id: root

    required property QuizOption modelData
    readonly property color accent: [Theme.brand, Theme.good, Theme.bad][look - 1]

    control: modelData.rightorwrong
    width: 211
    height: 202

    RoundBox {
        anchors.fill: parent
        radius: Theme.cardRadius
        color: [Theme.tint, Theme.goodTint, Theme.badTint][root.look - 1]
        border.color: root.accent
        border.width: root.look === QuizOption.Right ? Theme.lines(3) : 0
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 168
        spacing: 6

        PlainText {
            text: root.modelData.letter
            color: root.accent
            font.pixelSize: Theme.headingSize
            font.weight: Font.Bold
        }
        Icon {
            visible: root.look !== QuizOption.Unmarked
            name: root.look === QuizOption.Right ? "check_circle" : "cancel"
            size: 24
            color: root.accent
        }
    }
    ButtonItem {
        id: button
        control: root.modelData.button
        anchors.fill: parent
        radius: Theme.cardRadius
        caption: root.modelData.answer.text

        FittedLabel {
            control: root.modelData.answer
            x: 14
            y: 8
            width: parent.width - 2 * x
            height: 156
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
            // A text that scrolls keeps presses from the button beneath it.
            cover: TapArea {
                anchors.fill: parent
                control: button.control
            }
        }
    }
}
