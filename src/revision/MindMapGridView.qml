import QtQuick
import Planner.Revision
import Planner.Toolkit

PanelItem {
    id: root

    required property MindMapGrid grid
    readonly property int collection: grid.collection.look - 1

    control: grid

    ScreenTitle {
        control: root.grid.revisionsubject
        subtitle: [qsTr("My mind maps"), qsTr("Class mind maps"), qsTr("Global mind maps")][root.collection]
    }
    Grid {
        x: Theme.margin
        y: Theme.contentTop
        columns: 2
        spacing: 18

        Repeater {
            model: root.grid.mindmap

            MindMapSlotView {}
        }
    }
    EmptyNotice {
        visible: root.grid.emptyNotice.visible
        icon: "gesture"
        title: qsTr("No mind maps yet")
        hint: [qsTr("Draw how the ideas in a topic fit together."),
               qsTr("Maps that your class saves will show here."),
               qsTr("Maps saved by your year group in any school will show here.")][root.collection]
    }
    FooterButton {
        control: root.grid.addtolist
        caption: qsTr("Draw a new map")
    }
    Caption {
        anchors.right: page.right
        anchors.rightMargin: page.contentWidth + 4
        anchors.verticalCenter: page.verticalCenter
        text: qsTr("Screen")
    }
    PageCaption {
        id: page
        control: root.grid.mindmappage
    }
}
