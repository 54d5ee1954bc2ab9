pragma Singleton

import QtQuick

QtObject {
    readonly property color ink: "#1B1F33"
    readonly property color soft: "#565C75"
    readonly property color brand: "#3F3DBC"
    readonly property color tint: "#E7E7FB"
    readonly property color paper: "#F5F6FA"
    readonly property color surface: "#FFFFFF"
    readonly property color line: "#D5D8E5"
    readonly property color edge: "#7F859E"
    readonly property color good: "#1A7548"
    readonly property color goodTint: "#E2F4E9"
    readonly property color middling: "#8A5300"
    readonly property color middlingTint: "#FFF0D1"
    readonly property color bad: "#B3261E"
    readonly property color badTint: "#FCE6E4"
    readonly property color scrim: "#991B1F33"
    readonly property color pressShade: "#261B1F33"

    // The subject colours of the schedule and the timetable: entry 0 is code 1, the plain look.
    readonly property list<color> subjectColours: [
        "#FFFFFF", "#FF9E9E", "#FFB866", "#FFE066", "#B8E05C", "#5FD39A", "#6FE0E0", "#6DB8FF",
        "#A9A9FF", "#D69BFF", "#FF9BD8", "#D1A987", "#9FB4C7", "#D7F5C4", "#FFD9C7", "#BFC46B"
    ]

    readonly property string typeFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property int titleSize: 26
    readonly property int headingSize: 20
    readonly property int bodySize: 18
    readonly property int captionSize: 15
    readonly property int denseSize: 13

    // Device pixels to a unit of the stage, which the stage keeps up to date.
    property real stageScale: 1

    // A line `units` wide, rounded to whole device pixels, so that a thin line neither vanishes nor changes its
    // width from one place to the next on a stage that is not drawn at its own size.
    function lines(units: real): real {
        return units > 0 ? Math.max(1, Math.round(units * stageScale)) / stageScale : 0
    }

    readonly property int stageWidth: 480
    readonly property int stageHeight: 800
    readonly property int margin: 16
    readonly property int gap: 10
    readonly property int contentWidth: stageWidth - 2 * margin
    readonly property int contentTop: 80
    readonly property int controlHeight: 56
    readonly property int footerTop: stageHeight - margin - controlHeight
    readonly property int cardRadius: 16
    readonly property int fieldRadius: 12
}
