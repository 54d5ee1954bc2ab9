import QtQuick
import Planner.App
import Planner.Toolkit
import Planner.Tutor

ScreenArt {
    id: root

    required property TriumphsScreen screen

    PanelItem {
        control: root.screen.triumphs

        ScreenTitle { text: qsTr("My triumphs") }

        Column {
            x: Theme.margin
            y: Theme.contentTop
            spacing: Theme.gap

            Repeater {
                model: root.screen.triumphs.triumph

                CommentRowView {
                    required property TriumphRow modelData

                    control: modelData
                    background: modelData.targetbackground
                    comment: modelData.triumphcomment
                    created: modelData.triumphcreated
                    enlargeButton: modelData.targetenlarge
                    deleteButton: modelData.deletesubject

                    IconBadge {
                        x: 12
                        width: 44
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "emoji_events"
                    }
                }
            }
        }
        EmptyNotice {
            visible: root.screen.triumphs.emptyNotice.visible
            icon: "emoji_events"
            title: qsTr("No triumphs yet")
            hint: qsTr("Big or small, in school or out: write down what you’re proud of.")
        }
        PanelItem {
            control: root.screen.triumphs.addtolist

            FooterButton {
                control: root.screen.triumphs.addtolist.button
                caption: qsTr("Add a triumph")
            }
        }
        PageCaption { control: root.screen.triumphs.targetpage }
    }

    BackButton { control: root.screen.backtriumph }

    NextPageArrow { arrow: root.screen.forward2 }

    popups: [
        CommentFormCard {
            form: root.screen.addtriumph
            title: qsTr("New triumph")
            question: qsTr("What are you proud of?")
        },
        CommentViewerCard {
            viewer: root.screen.triumphviewer
            title: qsTr("Triumph")
        },
        CommentDeletionCard {
            deletion: root.screen.triumphdeletemessage
            title: qsTr("Delete this triumph?")
            dateCaption: qsTr("Added on")
        }
    ]
}
