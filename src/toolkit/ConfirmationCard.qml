import QtQuick
import Planner.Toolkit

// The art of a Confirmation: the question as its title, any details, and the two answers.
PopupCard {
    id: root

    required property Confirmation confirmation
    default property alias details: detailColumn.data
    property string yesCaption: qsTr("Delete")
    property string noCaption: qsTr("Keep it")
    property int yesKind: PillButton.Danger

    control: confirmation
    content: [
        Column {
            id: detailColumn
            width: parent.width
            spacing: 6
            bottomPadding: 12
        },
        Row {
            id: answers
            width: parent.width
            spacing: 12

            PillButton {
                control: root.confirmation.nobutton
                width: (answers.width - answers.spacing) / 2
                kind: PillButton.Secondary
                caption: root.noCaption
            }
            PillButton {
                control: root.confirmation.yesbutton
                width: (answers.width - answers.spacing) / 2
                kind: root.yesKind
                caption: root.yesCaption
            }
        }
    ]
}
