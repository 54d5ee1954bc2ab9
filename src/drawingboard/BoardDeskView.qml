import QtQuick
import Planner.DrawingBoard
import Planner.Toolkit

// The paper with the tools around it.
Item {
    id: root

    required property DrawingBoard board
    readonly property BoardInstruments instruments: board.instruments
    readonly property int paperWidth: 430

    width: surface.width
    height: surface.height

    BoardSurface {
        id: surface
        board: root.board
    }

    Item {
        width: root.paperWidth
        height: root.height
        clip: true

        // Under the sheet, which keeps taps from it.
        Loader {
            active: root.board.textentry.visible
            // A component of a Loader sees this file's ids, though qmllint in this Qt does not know it.
            // qmllint disable unqualified
            sourceComponent: TextEntryView { entry: root.board.textentry }
            // qmllint enable unqualified
        }

        DragArea {
            objectName: control.objectName
            control: root.board.sheet
            anchors.fill: parent
            enabled: control.takesTaps
        }

        Item {
            objectName: root.instruments.protractor.objectName
            anchors.fill: parent
            z: root.instruments.protractor.level
            visible: root.instruments.protractor.visible
            enabled: root.instruments.takesTaps

            InstrumentHandle { control: root.instruments.protractor.protractorrotate }
            InstrumentHandle { control: root.instruments.protractor.protractorrotate2 }
            InstrumentHandle { control: root.instruments.protractor.protractormove }
        }
        Item {
            objectName: root.instruments.ruler.objectName
            anchors.fill: parent
            z: root.instruments.ruler.level
            visible: root.instruments.ruler.visible
            enabled: root.instruments.takesTaps

            InstrumentHandle { control: root.instruments.ruler.rulerrotate }
            InstrumentHandle { control: root.instruments.ruler.rulermove }
        }
        Item {
            objectName: root.instruments.compass.objectName
            anchors.fill: parent
            z: root.instruments.compass.level
            visible: root.instruments.compass.visible
            enabled: root.instruments.takesTaps

            InstrumentHandle { control: root.instruments.compass.compassmove }
            InstrumentHandle { control: root.instruments.compass.compassdraw }
            InstrumentHandle { control: root.instruments.compass.moved }
        }
    }

    // Veils what will not be in the saved picture.
    Rectangle {
        x: root.paperWidth
        width: root.width - x
        height: root.height
        color: Qt.alpha(Theme.tint, 0.9)
    }

    Item {
        anchors.fill: parent
        visible: root.board.toolsShown

        PhotoPanelView { photos: root.board.photos }
        ThicknessSliderView {
            pens: root.board.pens
            y: -height
        }
        BoardToolsView {
            board: root.board
            x: root.paperWidth + 3
        }
    }
}
