/*
 * Supplies what a TitledList leaves to its screen: the request for a page of forums, and what
 * pressing a row does.
 */
#include "ForumListScreen.h"

ForumListScreen::ForumListScreen(AppStage &stage)
    : Screen(stage, Frame::ForumList, "Classroom/ForumListView.qml")
{
    forumcard.fetchWith([this] { return loadforum(); });
    forumcard.openWith([this](const QString &id) { gotoforum(id); });
}

Request ForumListScreen::loadforum()
{
    return post("/forumget2.php",
                Form{{"userid", user().iduser},
                     {"subject", subjectfocus()},
                     {"centrevalue", user().editablelogincentreid}}
                    .addNumbered("datenumber", forumcard.pages().positions()),
                Fallback::spinner());
}

void ForumListScreen::gotoforum(const QString &id)
{
    // Set before the screen changes, so that forumnumber() already gives the chosen forum when the
    // posts are shown.
    m_forumnumber = id;
    returns().forumbackpressed = true;
    overlay().show();
    fadeOut(forumcard.forward);
    slideOut(forumcard.panel, Side::Left).then([this] { goTo(Frame::ForumPosts); });
}
