import QtQuick
import Planner.Organiser
import Planner.Toolkit

ConfirmationCard {
    id: root

    required property EntryDeletion question

    confirmation: question

    LabelText {
        control: root.question.titletext
        width: parent.width
        wrapMode: Text.Wrap
        maximumLineCount: 4
        color: Theme.soft
    }
}
