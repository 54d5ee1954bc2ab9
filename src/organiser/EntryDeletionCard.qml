import QtQuick
import Planner.Organiser
import Planner.Toolkit

ConfirmationCard {
    id: root

    required property EntryDeletion question

    confirmation: question

    ScrollingText {
        control: root.question.titletext
        maximumHeight: 240
        color: Theme.soft
    }
}
