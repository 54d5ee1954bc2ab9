import QtQuick
import Planner.SignIn
import Planner.Toolkit

// A form that ends in an email address. Its children are the fields before that.
PanelItem {
    id: root

    required property MailPanel panel
    default property alias fields: leadingFields.data
    property alias title: heading.text
    property alias icon: badge.icon
    property alias introduction: explanation.text
    property alias sendCaption: send.caption

    control: panel

    BackButton { control: root.panel.loginbackbutton }
    ScreenTitle { id: heading }

    Column {
        x: 40
        y: 104
        width: 400
        spacing: 10

        IconBadge {
            id: badge
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
        }
        PlainText {
            id: explanation
            width: parent.width
            topPadding: 10
            bottomPadding: 18
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.soft
        }
        Column {
            id: leadingFields
            width: parent.width
            spacing: parent.spacing
        }
        TextBox {
            control: root.panel.newemail
            caption: qsTr("Email address")
            inputMethodHints: Qt.ImhEmailCharactersOnly
        }
        MessageLine { control: root.panel.phpmessage }
        PillButton {
            id: send
            control: root.panel.createnewaccount
            width: parent.width
        }
    }
}
