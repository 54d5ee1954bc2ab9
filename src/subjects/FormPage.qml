import QtQuick
import Planner.Toolkit

// A form that takes the place of the subject list: fields on a card, a hint and one button.
PanelItem {
    id: root

    default property alias fields: fieldColumn.data
    property alias title: heading.text
    property alias icon: badge.name
    property alias hint: caption.text
    property alias button: submit.control
    property alias buttonCaption: submit.caption

    Icon {
        id: badge
        x: 22
        y: 22
    }
    ScreenTitle { id: heading }

    Card {
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        height: column.height + 40

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 18

            Column {
                id: fieldColumn
                width: parent.width
                spacing: 14
            }
            Caption {
                id: caption
                width: parent.width
            }
            PillButton {
                id: submit
                width: parent.width
            }
        }
    }
}
