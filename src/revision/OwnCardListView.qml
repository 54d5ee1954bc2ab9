import QtQuick
import Planner.Revision
import Planner.Toolkit

PanelItem {
    id: root

    required property OwnCardList list

    control: list

    ScreenTitle {
        control: root.list.revisionsubject
        subtitle: qsTr("My cards")
    }
    Column {
        x: Theme.margin
        y: Theme.contentTop
        spacing: Theme.gap

        Repeater {
            model: root.list.revisioncard

            OwnCardRowView {}
        }
    }
    EmptyNotice {
        visible: root.list.emptyNotice.visible
        icon: "style"
        title: qsTr("No cards yet")
        hint: qsTr("Write a question and its answer, then test yourself.")
    }
    PanelItem {
        control: root.list.addtolist

        FooterButton {
            control: root.list.addtolist.button
            caption: qsTr("Add a card")
        }
    }
    PageCaption { control: root.list.revisionpage }
}
