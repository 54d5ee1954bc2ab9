import QtQuick

// A screen's main action, bottom left.
PillButton {
    x: Theme.margin
    y: Theme.footerTop
    width: 220
}
