import QtQuick
import Planner.DrawingBoard
import Planner.Toolkit

// The column of tools beside the paper: pens, corrections, paper and instruments, photos.
Item {
    id: root

    required property DrawingBoard board
    readonly property PenCase pens: board.pens
    readonly property BoardInstruments instruments: board.instruments
    readonly property BoardPhotoTools photos: board.photos

    function place(row: int, group: int): real { return 2 + row * 52 + group * 15 }

    PenOptionsView {
        pens: root.pens
        y: root.place(0, 0)
    }
    PenPaletteView {
        pens: root.pens
        y: root.place(1, 0)
    }
    BoardTool {
        control: root.pens.pen1
        y: root.place(2, 0)
        caption: qsTr("Freehand. Switch to straight lines")
        icon: "gesture"
    }
    BoardTool {
        control: root.pens.pen2
        y: root.place(2, 0)
        caption: qsTr("Straight lines. Switch to freehand")
        icon: "horizontal_rule"
        rotation: -45
    }

    BoardTool {
        control: root.board.cleargraphics
        y: root.place(3, 1)
        caption: qsTr("Undo")
        icon: "undo"
    }
    BoardTool {
        control: root.board.clearall
        y: root.place(4, 1)
        caption: qsTr("Clear all")
        icon: "delete_outline"
        color: Theme.bad
    }

    BoardTool {
        control: root.board.paperchange
        y: root.place(5, 2)
        caption: qsTr("Next paper")
        icon: "grid_on"
    }
    BoardTool {
        control: root.instruments.revealruler
        y: root.place(6, 2)
        caption: qsTr("Ruler")
        icon: "straighten"
        inUse: root.instruments.ruler.visible
    }
    BoardTool {
        id: protractor
        control: root.instruments.revealprotractor
        y: root.place(7, 2)
        caption: qsTr("Protractor")
        inUse: root.instruments.protractor.visible

        ProtractorGlyph {
            anchors.centerIn: parent
            color: protractor.glyphColour
        }
    }
    BoardTool {
        control: root.instruments.compassreveal
        y: root.place(8, 2)
        caption: qsTr("Compass")
        icon: "architecture"
        iconSize: 30
        inUse: root.instruments.compass.visible
    }

    BoardTool {
        control: root.photos.cameraroll
        y: root.place(9, 3)
        caption: qsTr("Choose a photo")
        icon: "photo_library"
    }
    BoardTool {
        control: root.photos.camerabutton
        y: root.place(10, 3)
        caption: qsTr("Take a photo")
        icon: "photo_camera"
    }
    BoardTool {
        control: root.photos.clearcamera
        y: root.place(11, 3)
        caption: qsTr("Remove the photo")
        icon: "hide_image"
        color: Theme.bad
    }
}
