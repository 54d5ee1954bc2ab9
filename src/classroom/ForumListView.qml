import QtQuick
import Planner.App
import Planner.Classroom

ScreenArt {
    id: root

    required property ForumListScreen screen

    TitledListView {
        titledList: root.screen.forumcard
        subtitle: qsTr("Class forum")
        icon: "forum"
        emptyTitle: qsTr("No forums yet")
        emptyHint: qsTr("When your teacher asks the class a question, it will show here.")
    }
}
