import QtQuick
import Planner.App
import Planner.SignIn
import Planner.Toolkit

ScreenArt {
    id: root

    required property SignInScreen screen

    LoginView { panel: root.screen.loginmovie }

    // The forms beside the stage are made after the first frame, or at once if they come into sight sooner.
    // A component of a Loader sees this file's ids, though qmllint in this Qt does not know it.
    // qmllint disable unqualified
    Loader {
        asynchronous: !root.screen.createnewmovie.inSight
        sourceComponent: MailFormView {
            panel: root.screen.createnewmovie
            title: qsTr("New account")
            icon: "person_add"
            introduction: qsTr("Your teacher can give you your school’s centre number. We’ll email you a password.")
            sendCaption: qsTr("Create account")

            TextBox {
                control: root.screen.createnewmovie.newcentreid
                caption: qsTr("Centre number")
            }
            TextBox {
                control: root.screen.createnewmovie.newuserid
                caption: qsTr("User name (letters and numbers)")
            }
        }
    }

    Loader {
        asynchronous: !root.screen.passwordremindmovie.inSight
        sourceComponent: MailFormView {
            panel: root.screen.passwordremindmovie
            title: qsTr("Lost password")
            icon: "vpn_key"
            introduction: qsTr("Enter the email address you signed up with and we’ll send you a password.")
            sendCaption: qsTr("Send my password")
        }
    }

    popups: Loader {
        asynchronous: !root.screen.findpassword.inSight
        sourceComponent: NoticeCard {
            control: root.screen.findpassword
            button: root.screen.findpassword.yesbutton
            title: qsTr("Check your email")
            message: qsTr("Your password is on its way. If you can’t see it, look in your junk folder.")
        }
    }
    // qmllint enable unqualified
}
