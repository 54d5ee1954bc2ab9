import QtQuick
import Planner.SignIn
import Planner.Toolkit

PanelItem {
    id: root

    required property LoginPanel panel

    control: panel

    Column {
        id: form
        x: 42
        y: 76
        width: 400
        spacing: 10

        IconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            icon: "school"
            color: Theme.brand
            iconColor: Theme.surface
        }
        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 16
            text: qsTr("Student Planner")
            font.pixelSize: 32
            font.weight: Font.Bold
        }
        TextBox {
            control: root.panel.logincentreid
            caption: qsTr("Centre number")
        }
        TextBox {
            control: root.panel.loginuserid
            caption: qsTr("User name")
        }
        TextBox {
            control: root.panel.loginpassword
            caption: qsTr("Password")
            echoMode: TextInput.Password
        }
        ButtonItem {
            id: remember
            control: root.panel.rememberpassword
            width: form.width
            height: 48
            radius: Theme.fieldRadius
            caption: qsTr("Remember my password")

            Accessible.role: Accessible.CheckBox
            Accessible.checked: root.panel.targettick.visible

            Icon {
                y: 10
                name: "check_box_outline_blank"
            }
            Icon {
                objectName: root.panel.targettick.objectName
                y: 10
                name: "check_box"
                visible: root.panel.targettick.visible
            }
            PlainText {
                x: 38
                anchors.verticalCenter: parent.verticalCenter
                text: remember.caption
            }
        }
        MessageLine { control: root.panel.phpmessage }
        PillButton {
            control: root.panel.loginbutton
            width: form.width
            caption: qsTr("Sign in")
        }
        Row {
            topPadding: 6
            spacing: 12

            PillButton {
                control: root.panel.needtocreatenew
                width: 194
                kind: PillButton.Secondary
                caption: qsTr("New account")
            }
            PillButton {
                control: root.panel.forgottenpassword
                width: 194
                kind: PillButton.Secondary
                caption: qsTr("Lost password")
            }
        }
    }
}
