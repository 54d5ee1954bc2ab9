import QtQuick
import Planner.Subjects
import Planner.Toolkit

PopupCard {
    id: root

    required property GradeDescriptions descriptions

    component Kind: Column {
        property alias name: heading.text
        property alias description: body.text

        width: parent.width
        spacing: 2

        PlainText {
            id: heading
            font.weight: Font.DemiBold
        }
        Caption {
            id: body
            width: parent.width
        }
    }

    control: descriptions
    title: qsTr("About grades")

    Kind {
        name: qsTr("Numbers")
        description: qsTr("A grade such as 6 or 5.5 stands at its own value on the graph.")
    }
    Kind {
        name: qsTr("Levels, 1C to 9A")
        description: qsTr("C is just into the level, B is secure, and A is nearly at the next one.")
    }
    Kind {
        name: qsTr("Letters, G to A*")
        description: qsTr("G is worth 3, C is worth 7 and A* is worth 10. A plain U is not drawn.")
    }
    Kind {
        name: qsTr("Finer letters")
        description: qsTr("B1 is a high B, B2 a middle one and B3 a low one. Or count in tenths, from B.0 up to B.9.")
    }
    Kind {
        name: qsTr("PAS, MER and DIS")
        description: qsTr("Pass, merit and distinction stand level with C, B and A.")
    }
    Kind {
        name: qsTr("Padlocks")
        description: qsTr("Only a teacher can change a locked grade.")
    }
    PillButton {
        control: root.descriptions.submitwebsite
        width: parent.width
        caption: qsTr("OK")
    }
}
