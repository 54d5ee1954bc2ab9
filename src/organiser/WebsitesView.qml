import QtQuick
import Planner.App
import Planner.Organiser
import Planner.Toolkit

ScreenArt {
    id: root

    required property WebsitesScreen screen
    readonly property WebsiteForm form: screen.websiteview

    OrganiserListView {
        list: root.screen.usefulwebsites
        rows: root.screen.usefulwebsites.importantwebsite
        rowView: WebsiteRowView {}
        emptyIcon: "language"
        emptyTitle: qsTr("No websites yet")
        emptyHint: qsTr("Found one that helps? Be the first to share it with your year group.")
        addCaption: qsTr("Share a website")

        ScreenTitle {
            control: root.screen.usefulwebsites.subjecttitle
            subtitle: qsTr("Useful websites")
        }
    }

    BackButton { control: root.screen.websiteback }

    NextPageArrow { arrow: root.screen.forward }

    popups: [
        PopupCard {
            control: root.form
            title: qsTr("Share a website")

            TextBox {
                control: root.form.websitesubject
                caption: qsTr("Title")
            }
            TextBox {
                control: root.form.websiteaddress
                caption: qsTr("Address")
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            }
            Caption {
                width: parent.width
                text: qsTr("Others in your year group will see it.\nLeave the title empty to cancel.")
            }
            PillButton {
                control: root.form.submit
                width: parent.width
                caption: qsTr("Share")
            }
        },
        EntryDeletionCard {
            question: root.screen.websitedeletemessage
            title: qsTr("Delete this website?")
        }
    ]
}
