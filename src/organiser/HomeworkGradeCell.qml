import QtQuick
import Planner.Toolkit

RoundBox {
    id: root

    required property TextField modelData
    required property int index

    width: 49
    height: Theme.controlHeight
    radius: Theme.fieldRadius
    color: Theme.surface
    border.color: input.activeFocus ? Theme.brand : Theme.edge
    border.width: Theme.lines(input.activeFocus ? 2 : 1)

    FieldInput {
        id: input
        control: root.modelData
        anchors.fill: parent
        anchors.margins: 3
        horizontalAlignment: TextInput.AlignHCenter

        Accessible.name: qsTr("Half term %1, homework %2").arg(Math.floor(root.index / 8) + 1).arg(root.index % 8 + 1)
    }
}
