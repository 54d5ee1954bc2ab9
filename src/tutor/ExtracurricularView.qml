pragma ComponentBehavior: Bound

import QtQuick
import Planner.App
import Planner.Toolkit
import Planner.Tutor

ScreenArt {
    id: root

    required property ExtracurricularScreen screen
    // The service keeps the ticks by number, so a new order here would tick the wrong clubs.
    readonly property list<string> activities: [
        qsTr("Football"), qsTr("Netball"), qsTr("Rugby"), qsTr("Hockey"), qsTr("Basketball"),
        qsTr("Cricket"), qsTr("Athletics"), qsTr("Swimming"), qsTr("Dance"), qsTr("Drama"),
        qsTr("Choir"), qsTr("Band or orchestra"), qsTr("Art club"), qsTr("Chess club"), qsTr("Coding club"),
        qsTr("Science club"), qsTr("Debating"), qsTr("School council"), qsTr("Expeditions"), qsTr("Volunteering")
    ]

    PanelItem {
        control: root.screen.extracurricular

        ScreenTitle {
            text: qsTr("Activities")
            subtitle: qsTr("Tick the ones you take part in")
        }
        Grid {
            x: Theme.margin
            y: Theme.contentTop
            columns: 2
            spacing: 8

            Repeater {
                model: root.screen.extracurricular.button

                ActivityView {
                    required property Button modelData
                    required property int index

                    control: modelData
                    tick: root.screen.extracurricular.targettick[index]
                    caption: root.activities[index]
                }
            }
        }
        FooterButton {
            control: root.screen.extracurricular.savesubjectprofile
            caption: qsTr("Save")
        }
        FooterButton {
            control: root.screen.extracurricular.addtolist
            x: Theme.stageWidth - Theme.margin - width
            caption: qsTr("My triumphs")
            kind: PillButton.Secondary

            // The button has the colour of this screen's backdrop.
            RoundBox {
                anchors.fill: parent
                radius: height / 2
                color: "transparent"
                border.color: Theme.brand
                border.width: Theme.lines(1)
            }
        }
    }

    BackButton { control: root.screen.backcurricular }
}
