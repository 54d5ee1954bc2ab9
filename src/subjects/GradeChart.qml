pragma ComponentBehavior: Bound

import QtQuick
import Planner.Subjects
import Planner.Toolkit

// The axes, year bands and markers of the graph. Heights are those of the stage.
Item {
    id: root

    required property GraphPanel graph
    readonly property real plotLeft: 32
    readonly property real ks2Width: 34
    readonly property real bandWidth: 50
    readonly property real plotWidth: ks2Width + 7 * bandWidth
    readonly property real plotTop: graph.baseline - 10.5 * graph.gradePoint
    readonly property real labelTop: graph.baseline + 12
    // Room above the top line for the marker of a grade just over it.
    readonly property real headroom: 8

    component AxisLabel: Caption {
        height: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.denseSize
    }

    component Marker: Item {
        required property GraphMarker control
        property alias kind: mark.kind

        objectName: control.objectName
        y: control.y - root.plotTop + root.headroom

        GraphMark { id: mark }
    }

    Repeater {
        model: root.graph.yearselected

        RoundBox {
            id: band

            required property YearTab modelData
            required property int index

            x: root.plotLeft + root.ks2Width + index * root.bandWidth + 1
            y: root.plotTop
            width: root.bandWidth - 2
            height: root.labelTop + 24 - y
            radius: 6
            color: modelData.yearselect.clip.marked ? Theme.tint : Theme.paper

            AxisLabel {
                y: root.labelTop - band.y
                width: band.width
                text: qsTr("Y%1").arg(band.modelData.yearname.text)
            }
        }
    }
    AxisLabel {
        x: root.plotLeft
        y: root.labelTop
        width: root.ks2Width
        text: qsTr("KS2")
    }

    Repeater {
        model: ["U", "", "", "G", "F", "E", "D", "C", "B", "A", "A*"]

        Rectangle {
            id: gridLine

            required property string modelData
            required property int index

            x: root.plotLeft
            y: root.graph.baseline - index * root.graph.gradePoint - height / 2
            width: root.plotWidth
            height: Theme.lines(1)
            // Never opaque: the software renderer would not redraw so thin a line over a band that changes.
            color: Qt.alpha(Theme.edge, index === 0 ? 0.9 : 0.35)

            AxisLabel {
                anchors.right: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                text: gridLine.index
            }
            AxisLabel {
                anchors.left: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                text: gridLine.modelData
            }
        }
    }

    // A grade far off the scale is placed all the same, but drawn only within the plot.
    Item {
        id: plot

        y: root.plotTop - root.headroom
        width: root.plotLeft + root.plotWidth
        height: root.labelTop - y
        clip: true

        Marker {
            control: root.graph.ks2result
            kind: GraphMark.Ks2
            x: root.plotLeft + root.ks2Width / 2
        }
        Repeater {
            model: root.graph.year

            Item {
                id: year

                required property GraphYear modelData
                required property int index

                x: root.plotLeft + root.ks2Width + index * root.bandWidth
                visible: modelData.visible

                Marker {
                    control: year.modelData.target
                    kind: GraphMark.Target
                    x: root.bandWidth / 2
                }
                Repeater {
                    model: year.modelData.halfTerms

                    Marker {
                        required property GraphMarker modelData
                        required property int index

                        control: modelData
                        kind: GraphMark.HalfTerm
                        x: 5.5 + index * 7.8
                        height: 24
                    }
                }
            }
        }
    }
}
