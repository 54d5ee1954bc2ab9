import QtQuick
import Planner.App
import Planner.Classroom
import Planner.Toolkit

ScreenArt {
    id: root

    required property ForumPostsScreen screen
    readonly property ForumPostList posts: screen.resultsregister

    PanelItem {
        control: root.screen.hideheader

        ScreenTitle { text: qsTr("Class forum") }
    }

    PanelItem {
        control: root.posts

        RoundBox {
            id: banner
            x: Theme.margin
            y: Theme.contentTop
            width: Theme.contentWidth
            height: question.height + 28
            radius: Theme.cardRadius
            color: Theme.tint

            ScrollingText {
                id: question
                control: root.posts.question
                anchors.centerIn: parent
                width: parent.width - 32
                maximumHeight: 140
                font.weight: Font.DemiBold
            }
        }
        Scroller {
            x: Theme.margin
            y: banner.y + banner.height + Theme.gap
            width: Theme.contentWidth
            height: Theme.footerTop - Theme.gap - y
            spacing: 8

            Repeater {
                model: root.posts.student

                ForumPostRowView {}
            }
        }
        EmptyNotice {
            visible: root.posts.emptyNotice.visible
            icon: "forum"
            title: qsTr("No posts here yet")
            hint: qsTr("Be the first to say what you think.")
        }
        FooterButton {
            control: root.posts.addtolist
            caption: qsTr("Write a post")
        }
        IconButton {
            control: root.posts.refreshed
            x: 246
            y: Theme.footerTop
            caption: qsTr("Check for new posts")
            icon: "sync"
            color: Theme.brand
            fill: Theme.tint
        }
    }

    PageCaption { control: root.screen.pagenumber }

    BackButton { control: root.screen.studentback }

    NextPageArrow { arrow: root.screen.studentforward }

    popups: [
        PopupCard {
            control: root.screen.forumviewer

            ScrollingText {
                control: root.screen.forumviewer.importantquestion
                maximumHeight: 100
                color: Theme.soft
                font.pixelSize: Theme.captionSize
            }
            LabelText {
                control: root.screen.forumviewer.ownercomment
                width: parent.width
                maximumLineCount: 1
                font.pixelSize: 24
                font.weight: Font.Bold
            }
            ScrollingText {
                control: root.screen.forumviewer.importantanswer
                maximumHeight: 360
            }
            PillButton {
                control: root.screen.forumviewer.submitdate
                width: parent.width
                caption: qsTr("Close")
            }
        },
        PopupCard {
            control: root.screen.forumadd
            title: qsTr("New post")

            ScrollingText {
                control: root.screen.forumadd.importantquestion
                maximumHeight: 140
            }
            TextBox {
                control: root.screen.forumadd.importantanswer
                caption: qsTr("Your whole class will see this")
                lines: 6
            }
            Caption { text: qsTr("Leave it empty to cancel.") }
            PillButton {
                control: root.screen.forumadd.submitdate
                width: parent.width
                caption: qsTr("Post")
            }
        }
    ]
}
