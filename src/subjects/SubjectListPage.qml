import QtQuick
import Planner.Subjects
import Planner.Toolkit

// The parts of the list come to rest a little to the right of 0, which the art within them makes up for.
Item {
    id: root

    required property SubjectList list

    enabled: list.touchLayer.takesTaps

    // The heading and the captions come and go with the profile entry.
    Item {
        x: root.list.edityourprofile.x - 6
        opacity: root.list.edityourprofile.alpha

        ScreenTitle {
            width: 290
            text: qsTr("My subjects")
        }
        IconButton {
            control: root.list.edityourprofile
            x: 360
            y: 8
            opacity: 1
            caption: qsTr("My profile")
            icon: "account_circle"
            iconSize: 30
            color: Theme.brand
        }
        EmptyNotice {
            visible: root.list.yearGroupNotice.visible
            icon: "account_circle"
            title: qsTr("Which year are you in?")
            hint: qsTr("Open your profile at the top right and set your year group. Then you can add your subjects.")
        }
        PageCaption { control: root.list.pagenumber }
    }

    SubjectRowView {
        row: root.list.tutor1
        y: Theme.contentTop
        icon: "groups"
    }
    Repeater {
        model: root.list.subject

        SubjectRowView {
            required property SubjectRow modelData
            required property int index

            row: modelData
            y: Theme.contentTop + index * (height + Theme.gap)
        }
    }

    PanelItem {
        control: root.list.addtolist

        PillButton {
            control: root.list.addtolist.button
            x: Theme.margin - 8
            y: 534
            width: Theme.contentWidth
            kind: PillButton.Secondary
            caption: qsTr("Add a subject")
        }
    }

    component Extra: TileButton {
        width: 106
        height: 100
    }

    PanelItem {
        control: root.list.editprofileextras

        Row {
            x: Theme.margin - 102
            y: 608
            spacing: 8

            Extra {
                control: root.list.editprofileextras.revisionschedule
                caption: qsTr("Schedule")
                icon: "grid_on"
            }
            Extra {
                control: root.list.editprofileextras.homeworkrecord
                caption: qsTr("Homework")
                icon: "assignment"
            }
            Extra {
                control: root.list.editprofileextras.importantdates
                caption: qsTr("Timetable")
                icon: "calendar_view_week"
            }
            Extra {
                control: root.list.editprofileextras.rewards
                caption: qsTr("Rewards")
                icon: "emoji_events"
            }
        }
    }

    PanelItem {
        control: root.list.logout

        BackButton {
            control: root.list.logout.button
            caption: root.list.signOutLook.marked ? qsTr("Sign out") : qsTr("Back")
            icon: root.list.signOutLook.marked ? "logout" : "arrow_back"
        }
    }

    NextPageArrow { arrow: root.list.forward }
}
