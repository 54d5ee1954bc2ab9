import QtQuick
import Planner.App
import Planner.Revision
import Planner.Toolkit

ScreenArt {
    id: root

    required property RevisionScreen screen

    RevisionMenuView { menu: root.screen.hub.revisionmenu }
    OwnCardListView { list: root.screen.ownCards.revisioncardedit }
    RevisionCardView { card: root.screen.cardRevision.revisioncard }
    MindMapGridView { grid: root.screen.mapList.mindmapedit }
    MindMapBoardView { presenter: root.screen.board }

    BackButton { control: root.screen.hub.revisionback }
    NextPageArrow { arrow: root.screen.hub.revisionforward }

    popups: [
        NoticeCard {
            readonly property NoCardsNotice notice: root.screen.cardRevision.nocardsmessage

            control: notice
            button: notice.okbutton
            title: qsTr("No cards to revise")
            message: [qsTr("You have written no cards for this subject yet. Write some, then revise them here."),
                      qsTr("No one in your class has written cards for this subject yet."),
                      qsTr("No one in your year group has written cards for this subject yet.")][notice.collection.look - 1]
        },
        ConfirmationCard {
            confirmation: root.screen.board.mindmapsavemessage
            title: qsTr("Save this mind map")
            yesCaption: qsTr("Save")
            noCaption: qsTr("Not yet")
            yesKind: PillButton.Primary

            TextBox {
                control: root.screen.board.mindmapsavemessage.titletext
                width: parent.width
                caption: qsTr("Title")
            }
            Caption {
                width: parent.width
                text: qsTr("Letters, numbers and spaces. Your class and year group will see it.")
            }
        },
        OwnCardFormView {
            form: root.screen.ownCards.addrevision
            title: qsTr("New card")
            hint: qsTr("Other students can revise from your cards. Leave both boxes empty to cancel.")
        },
        OwnCardFormView {
            form: root.screen.ownCards.editrevision
            title: qsTr("Edit card")
            hint: qsTr("Other students can revise from your cards.")
        },
        ConfirmationCard {
            confirmation: root.screen.ownCards.revisiondeletemessage
            title: qsTr("Delete this card?")

            DetailLine {
                control: root.screen.ownCards.revisiondeletemessage.targetnumber
                caption: qsTr("Card")
            }
            LabelText {
                control: root.screen.ownCards.revisiondeletemessage.targetdate
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 4
            }
        },
        ConfirmationCard {
            confirmation: root.screen.mapList.mindmapdeletemessage
            title: qsTr("Delete this mind map?")

            LabelText {
                control: root.screen.mapList.mindmapdeletemessage.titletext
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 3
                color: Theme.soft
            }
        }
    ]
}
