import QtQuick
import Planner.Revision
import Planner.Toolkit

PanelItem {
    id: root

    required property RevisionMenu menu

    component Heading: PlainText {
        topPadding: 14
        leftPadding: 4
        font.pixelSize: Theme.headingSize
        font.weight: Font.DemiBold
    }
    component Tile: TileButton {
        width: (Theme.contentWidth - 2 * Theme.gap) / 3
        height: 124
    }

    control: menu

    ScreenTitle {
        control: root.menu.revisionsubject
        subtitle: qsTr("Revision")
    }
    Column {
        x: Theme.margin
        y: Theme.contentTop
        spacing: Theme.gap

        Heading { text: qsTr("Revision cards") }
        WideMenuButton {
            control: root.menu.addrevision
            icon: "edit"
            caption: qsTr("Write cards")
            hint: qsTr("Add, change and delete your own")
        }
        Row {
            spacing: Theme.gap

            Tile {
                control: root.menu.myrevision
                icon: "style"
                caption: qsTr("Revise\nmy cards")
            }
            Tile {
                control: root.menu.classrevision
                icon: "groups"
                caption: qsTr("Revise\nclass cards")
            }
            Tile {
                control: root.menu.globalrevision
                icon: "public"
                caption: qsTr("Revise\nglobal cards")
            }
        }

        Heading { text: qsTr("Mind maps") }
        Row {
            spacing: Theme.gap

            Tile {
                control: root.menu.addmindmap
                icon: "gesture"
                caption: qsTr("My maps")
            }
            Tile {
                control: root.menu.revisemindmap
                icon: "groups"
                caption: qsTr("Class maps")
            }
            Tile {
                control: root.menu.revisemindmapglobal
                icon: "public"
                caption: qsTr("Global maps")
            }
        }

        Heading { text: qsTr("On the web") }
        WideMenuButton {
            control: root.menu.usefulwebsites
            icon: "link"
            caption: qsTr("Useful websites")
            hint: qsTr("Find and share places to revise")
        }
    }
}
