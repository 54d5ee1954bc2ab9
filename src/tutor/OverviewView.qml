import QtQuick
import Planner.App
import Planner.Toolkit
import Planner.Tutor

ScreenArt {
    id: root

    required property OverviewScreen screen
    readonly property OverviewSheet sheet: screen.performanceoverview

    PanelItem {
        control: root.sheet

        ScreenTitle { text: qsTr("All my grades") }

        PlainText {
            x: Theme.margin
            y: 78
            text: qsTr("KS2 average")
            font.weight: Font.DemiBold
        }
        Caption {
            x: Theme.margin
            y: 102
            text: qsTr("This one value fills the KS2 column.")
        }
        TextBox {
            id: average
            control: root.sheet.data15i
            x: Theme.stageWidth - Theme.margin - width
            y: 72
            width: 120
            rightInset: 32
            fill: averageLock.marked ? Theme.paper : Theme.surface
        }
        Padlock {
            id: averageLock
            control: root.sheet.padlock[root.sheet.padlock.length - 1]
            anchors.right: average.right
            anchors.rightMargin: 12
            anchors.verticalCenter: average.verticalCenter
        }
        OverviewTable {
            sheet: root.sheet
            x: 8
            y: 138
            width: Theme.stageWidth - 2 * x
        }
        EmptyNotice {
            visible: root.sheet.emptyNotice.visible
            icon: "table_chart"
            title: qsTr("No subjects yet")
            hint: qsTr("Add a subject to keep its grades here.")
        }
        PanelItem {
            control: root.sheet.savesubjectprofile

            FooterButton {
                control: root.sheet.savesubjectprofile.button
                width: 186
                caption: qsTr("Save grades")
            }
        }
        FooterButton {
            control: root.sheet.addtolist
            x: 212
            width: 186
            kind: PillButton.Secondary
            caption: qsTr("Add a subject")
        }
    }

    BackButton { control: root.screen.poback }

    NextPageArrow { arrow: root.screen.forward }

    popups: OverviewSubjectCard { form: root.screen.addnewsubject2 }
}
