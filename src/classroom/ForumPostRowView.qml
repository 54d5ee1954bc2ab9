import QtQuick
import Planner.Classroom
import Planner.Toolkit

PanelItem {
    id: root

    required property ForumPostRow modelData

    control: modelData
    width: Theme.contentWidth
    height: post.height + 22

    RowBackground { control: root.modelData.deletestudenthighlight }

    Column {
        id: post
        x: 16
        y: 10
        width: parent.width - 2 * x
        spacing: 2

        LabelCaption {
            control: root.modelData.studentname
            width: parent.width
            maximumLineCount: 1
            color: Theme.brand
            font.weight: Font.DemiBold
        }
        LabelText {
            control: root.modelData.studentresponse
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
    }
    ButtonItem {
        control: root.modelData.highlightstudent
        anchors.fill: parent
        radius: Theme.cardRadius
        caption: qsTr("Read in full")
    }
}
