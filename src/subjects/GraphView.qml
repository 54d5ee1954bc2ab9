import QtQuick
import Planner.App
import Planner.Subjects
import Planner.Toolkit

ScreenArt {
    id: root

    required property GraphScreen screen

    component Key: Row {
        property alias kind: mark.kind
        property alias text: caption.text

        spacing: 12

        Item {
            width: 44
            height: caption.height

            GraphMark { id: mark }
        }
        Caption { id: caption }
    }

    PanelItem {
        control: root.screen.graphtool

        ScreenTitle {
            control: root.screen.graphtool.graphtitle
            subtitle: qsTr("Grade graph")
        }
        YearTabs { tabs: root.screen.graphtool.yearselected }

        Card {
            id: chartCard
            x: Theme.margin
            y: 138
            width: Theme.contentWidth
            height: 438

            Caption {
                y: 14
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Tap the years that you want to see.")
            }
            Caption {
                x: 10
                y: 46
                font.pixelSize: Theme.denseSize
                text: qsTr("Level")
            }
            Caption {
                x: parent.width - width - 10
                y: 46
                font.pixelSize: Theme.denseSize
                text: qsTr("Grade")
            }
            GradeChart {
                y: -chartCard.y
                graph: root.screen.graphtool
            }
        }

        Card {
            x: Theme.margin
            y: 586
            width: Theme.contentWidth
            height: 126

            Column {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14

                Key {
                    kind: GraphMark.HalfTerm
                    text: qsTr("Half-term grades, autumn to summer")
                }
                Key {
                    kind: GraphMark.Target
                    text: qsTr("Target for the year")
                }
                Key {
                    kind: GraphMark.Ks2
                    text: qsTr("KS2 average")
                }
            }
        }

        FooterButton {
            control: root.screen.graphtool.websites
            kind: PillButton.Secondary
            caption: qsTr("About grades")
        }
    }

    BackButton { control: root.screen.graphtoolbackbutton }

    popups: GradeDescriptionsView { descriptions: root.screen.gradesdescribed }
}
