import QtQuick
import Planner.Organiser
import Planner.Toolkit

// A list's panel: its rows or its empty notice, and the add button. Give it a ScreenTitle.
PanelItem {
    id: root

    required property OrganiserList list
    property alias rows: repeater.model
    property alias rowView: repeater.delegate
    property alias emptyIcon: notice.icon
    property alias emptyTitle: notice.title
    property alias emptyHint: notice.hint
    property alias addCaption: add.caption

    control: list

    Column {
        x: Theme.margin
        y: Theme.contentTop
        spacing: Theme.gap

        Repeater { id: repeater }
    }
    EmptyNotice {
        id: notice
        visible: root.list.emptyNotice.visible
    }
    FooterButton {
        id: add
        control: root.list.addtolist
    }
}
