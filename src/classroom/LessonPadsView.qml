import QtQuick
import Planner.Classroom
import Planner.Toolkit

Item {
    id: root

    required property LessonPads pads

    component LetterButton: PillButton {
        width: 174
        height: 150
        radius: Theme.cardRadius
        font.pixelSize: 56
    }

    component MoodButton: TileButton {
        width: 113
        height: 92
    }

    PopupCard {
        control: root.pads.pleasewaitfeedback
        title: qsTr("Please wait")

        PlainText {
            text: qsTr("Joining the lesson…")
            color: Theme.soft
        }
    }

    PopupCard {
        control: root.pads.sendingfeedback
        title: qsTr("Sending…")

        PlainText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Your answer is on its way to your teacher.")
            color: Theme.soft
        }
    }

    PopupCard {
        control: root.pads.multiplechoice
        title: qsTr("Choose your answer")

        Grid {
            columns: 2
            spacing: 12

            LetterButton {
                control: root.pads.multiplechoice.buttona
                caption: "A"
            }
            LetterButton {
                control: root.pads.multiplechoice.buttonb
                caption: "B"
            }
            LetterButton {
                control: root.pads.multiplechoice.buttonc
                caption: "C"
            }
            LetterButton {
                control: root.pads.multiplechoice.buttond
                caption: "D"
            }
        }
        Caption { text: qsTr("Your first tap is sent to your teacher.") }
    }

    PopupCard {
        control: root.pads.writtenfeedback
        title: qsTr("How is it going?")

        Row {
            spacing: Theme.gap

            MoodButton {
                control: root.pads.writtenfeedback.happy
                icon: "sentiment_very_satisfied"
                caption: qsTr("Happy")
            }
            MoodButton {
                control: root.pads.writtenfeedback.confused
                icon: "sentiment_neutral"
                caption: qsTr("Confused")
            }
            MoodButton {
                control: root.pads.writtenfeedback.unhappy
                icon: "sentiment_very_dissatisfied"
                caption: qsTr("Not happy")
            }
        }
        TextBox {
            control: root.pads.writtenfeedback.feedbackcomment
            caption: qsTr("Pick a face, or write your own words")
            lines: 5
        }
        PillButton {
            control: root.pads.writtenfeedback.savesubject
            width: parent.width
            caption: qsTr("Send")
        }
    }

    NoticeCard {
        control: root.pads.feedbacksentmessage
        button: root.pads.feedbacksentmessage.okbutton
        title: qsTr("Sent")
        message: qsTr("Your teacher has your answer.")
    }
}
