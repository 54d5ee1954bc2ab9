#pragma once

#include "ForumPostsPanels.h"
#include "app/PagedList.h"
#include "app/Screen.h"

/// The posts of one class forum, under its question.
class ForumPostsScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// `forumnumber` is where the forum list keeps the id of the forum to show.
    ForumPostsScreen(AppStage &stage, const QString &forumnumber);

private:
    void setUp() override;
    void park() override;

    Form aboutForum(const Form &more) const;
    void forumclassloadlist();
    void onLoginCompletestudentnameforum1(const ReplyList &reply);
    void leavePage(Side to, Handler next);
    void forumstudentforwardbuttonpress();
    void forumstudentbackbuttonpress();
    void refreshedbuttonpress();

    void gotohighlightedsubjectprofileforum(const ForumPostRow &row);
    void forumaddbuttonpress();
    void forumaddsubmitbuttonpress();
    void offerPostAgain();

    CONTROL(ForumPostList, resultsregister, Place::Parked)
    CONTROL(Panel, hideheader) // The screen's title.
    CONTROL(Label, pagenumber)
    CONTROL(Button, studentback)
    CONTROL(ButtonPanel, studentforward, "studentforwardbutton")
    CONTROL(ForumPostViewer, forumviewer)
    CONTROL(ForumPostForm, forumadd)

    const QString &forumnumber;
    PagedList screennumber{ForumPostList::Rows};
    bool resultsregisterbackpressed = false;
};
