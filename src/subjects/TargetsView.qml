import QtQuick
import Planner.App
import Planner.Subjects
import Planner.Toolkit

ScreenArt {
    id: root

    required property TargetsScreen screen

    PanelItem {
        control: root.screen.targets

        ScreenTitle {
            control: root.screen.targets.targetsubjectname
            subtitle: qsTr("Targets")
        }
        Column {
            x: Theme.margin
            y: Theme.contentTop
            spacing: Theme.gap

            Repeater {
                model: root.screen.targets.smarttarget

                TargetRowView {}
            }
        }
        EmptyNotice {
            visible: root.screen.targets.emptyNotice.visible
            icon: "flag"
            title: qsTr("No targets yet")
            hint: qsTr("Set yourself something to aim for. Targets from your teachers show here too.")
        }
        PanelItem {
            control: root.screen.targets.addtolist

            FooterButton {
                control: root.screen.targets.addtolist.button
                caption: qsTr("Add a target")
            }
        }
        PageCaption { control: root.screen.targets.targetpage }
    }

    PanelItem {
        control: root.screen.backbutton2

        BackButton { control: root.screen.backbutton2.button }
    }

    NextPageArrow { arrow: root.screen.forward2 }

    popups: [
        CommentFormCard {
            form: root.screen.addtarget
            title: qsTr("New target")
            question: qsTr("What do you want to achieve?")
        },
        CommentViewerCard {
            viewer: root.screen.targetviewer
            title: qsTr("Target")
        },
        CommentDeletionCard {
            deletion: root.screen.targetdeletemessage
            title: qsTr("Delete this target?")
            dateCaption: qsTr("Set on")
        }
    ]
}
