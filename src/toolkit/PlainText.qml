import QtQuick

// Every text of the app. It never reads markup, and elides what does not fit its size.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    elide: Text.ElideRight
    font.family: Theme.typeFamily
    font.pixelSize: Theme.bodySize
    font.hintingPreference: Font.PreferNoHinting
    minimumPixelSize: Theme.denseSize

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
