import QtQuick
import Planner.Toolkit

// A card as tall as the column that it holds.
Card {
    default property alias content: column.data

    width: parent.width
    height: column.height + 2 * Theme.margin

    Column {
        id: column
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 8
    }
}
