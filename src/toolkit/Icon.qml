import QtQuick

// One of the Material icons, by its name.
Text {
    property string name
    property int size: 28

    width: size
    height: size
    text: name
    textFormat: Text.PlainText
    color: Theme.brand
    font.family: Theme.iconFamily
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
