import QtQuick
import Planner.App
import Planner.Subjects
import Planner.Toolkit

ScreenArt {
    id: root

    required property SubjectListScreen screen
    readonly property ProfileForm profile: screen.profile.editprofile
    readonly property NewSubjectForm newSubject: screen.adder.addnewsubject
    readonly property SubjectForm subject: screen.editor.editsubject

    SubjectListPage {
        anchors.fill: parent
        list: root.screen.list
    }

    FormPage {
        control: root.profile
        title: qsTr("My profile")
        icon: "account_circle"
        hint: qsTr("Save takes you back to your subjects. What you leave as it is stays the same.")
        button: root.profile.saveprofile
        buttonCaption: qsTr("Save")

        TextBox {
            control: root.profile.centreid
            caption: qsTr("Centre number")
        }
        TextBox {
            control: root.profile.userid
            caption: qsTr("User name")
        }
        TextBox {
            control: root.profile.updatepassword
            caption: qsTr("Password")
            echoMode: TextInput.Password
        }
        TextBox {
            control: root.profile.yeargroup
            caption: qsTr("Year group (7 to 13)")
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Row {
            objectName: root.profile.yearrefused.objectName
            visible: root.profile.yearrefused.visible
            width: parent.width
            spacing: 6

            Icon {
                name: "error"
                size: 20
                color: Theme.bad
            }
            Caption {
                width: parent.width - 26
                color: Theme.bad
                text: qsTr("Your year group must be from 7 to 13.")
            }
        }
    }

    FormPage {
        control: root.newSubject
        title: qsTr("New subject")
        icon: "menu_book"
        hint: qsTr("Fill in both boxes, or leave both empty to cancel.")
        button: root.newSubject.subjectsubmit
        buttonCaption: qsTr("Add")

        TextBox {
            control: root.newSubject.subjectadd
            caption: qsTr("Subject")
        }
        TextBox {
            control: root.newSubject.classadd
            caption: qsTr("Class, as on your timetable")
        }
    }

    popups: [
        PopupCard {
            control: root.subject
            title: qsTr("Name and class")

            TextBox {
                control: root.subject.subjectedit
                caption: qsTr("Name")
                fill: root.subject.subjectedit.takesTaps ? Theme.surface : Theme.paper
            }
            TextBox {
                control: root.subject.classedit
                caption: qsTr("Class, as on your timetable")
            }
            Caption {
                width: parent.width
                text: qsTr("Save closes this card. What you leave as it is stays the same.")
            }
            PillButton {
                control: root.subject.savesubject
                width: parent.width
                caption: qsTr("Save")
            }
        },
        ConfirmationCard {
            confirmation: root.screen.editor.deletemessage
            title: qsTr("Delete this subject?")

            LabelText {
                control: root.screen.editor.deletemessage.deletesubject
                width: parent.width
                color: Theme.soft
                wrapMode: Text.Wrap
                maximumLineCount: 4
            }
        },
        ConfirmationCard {
            confirmation: root.screen.logoutmessage
            title: qsTr("Sign out?")
            yesCaption: qsTr("Sign out")
            noCaption: qsTr("Stay")
            yesKind: PillButton.Primary

            PlainText {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.soft
                text: qsTr("All that you have saved will be here when you come back.")
            }
        }
    ]
}
