pragma ComponentBehavior: Bound

import QtQuick
import Planner.App
import Planner.Toolkit

// The art of a TitledList. The icon leads each row, and the notice of an empty list.
Item {
    id: root

    required property TitledList titledList
    required property string icon
    property alias subtitle: title.subtitle
    property alias emptyTitle: notice.title
    property alias emptyHint: notice.hint

    anchors.fill: parent

    PanelItem {
        control: root.titledList.panel

        ScreenTitle {
            id: title
            control: root.titledList.panel.subjecttitle
        }
        Column {
            x: Theme.margin
            y: Theme.contentTop
            spacing: 8

            Repeater {
                model: root.titledList.panel.rows

                TitledRowView { icon: root.icon }
            }
        }
        EmptyNotice {
            id: notice
            visible: root.titledList.panel.emptyNotice.visible
            icon: root.icon
        }
    }

    BackButton { control: root.titledList.back }

    NextPageArrow { arrow: root.titledList.forward }
}
