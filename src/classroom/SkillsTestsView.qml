import QtQuick
import Planner.App
import Planner.Classroom
import Planner.Toolkit

ScreenArt {
    id: root

    required property SkillsTestsScreen screen

    component KeyLine: Row {
        property alias icon: glyph.name
        property alias color: glyph.color
        property alias text: meaning.text

        spacing: Theme.gap

        Icon {
            id: glyph
            size: 20
        }
        Caption { id: meaning }
    }

    TitledListView {
        titledList: root.screen.skillstest
        subtitle: qsTr("Skills tests")
        icon: "traffic"
        emptyTitle: qsTr("No skills tests yet")
        emptyHint: qsTr("Tests that your teacher sets for your class will show here.")
    }

    popups: SheetCard {
        control: root.screen.skillsheet

        ScreenTitle {
            x: 28
            text: qsTr("How sure are you?")
        }
        Repeater {
            model: root.screen.skillsheet.line

            SkillLineView {}
        }
        Column {
            x: 28
            y: 606
            spacing: 8

            KeyLine {
                icon: "close"
                color: Theme.bad
                text: qsTr("Red: I need help with this")
            }
            KeyLine {
                icon: "remove"
                color: Theme.middling
                text: qsTr("Amber: I am nearly there")
            }
            KeyLine {
                icon: "check"
                color: Theme.good
                text: qsTr("Green: I can do this on my own")
            }
        }
        PillButton {
            control: root.screen.skillsheet.savesubject
            x: 20
            y: Theme.footerTop - 4
            width: Theme.stageWidth - 2 * x
            caption: qsTr("Save")
        }
    }
}
