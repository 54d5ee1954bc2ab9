import QtQuick
import Planner.Toolkit

// A sheet of cards to read, which scroll between a heading and the button that closes it.
GapSheet {
    default property alias cards: scroller.content
    property alias heading: title.control
    property alias subtitle: title.subtitle
    property alias icon: badge.icon
    property alias done: close.control

    IconBadge {
        id: badge
        x: Theme.margin
        y: Theme.margin
        width: 40
    }
    ScreenTitle { id: title }
    Scroller {
        id: scroller
        x: Theme.margin
        y: Theme.contentTop
        width: Theme.contentWidth
        height: Theme.footerTop - Theme.margin - y
        spacing: Theme.gap
    }
    FooterButton {
        id: close
        width: Theme.contentWidth
        caption: qsTr("Done")
    }
}
