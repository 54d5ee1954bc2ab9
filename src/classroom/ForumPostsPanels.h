/*
 * Declares the parts of the forum posts view: a sliding list of rows, and two popups, one to read
 * a post and one to write one. They only hold controls; ForumPostsScreen fills them, arms their
 * buttons and moves them.
 */
#pragma once

#include "toolkit/Button.h"
#include "toolkit/Clip.h"
#include "toolkit/TextField.h"

class ForumPostRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, studentname)
    CONTROL(Label, studentresponse)
    CONTROL(Button, highlightstudent)     // Opens the post.
    CONTROL(Clip, deletestudenthighlight) // The row's background.
};

class ForumPostList : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    // The reply is read by this count, so FirstText, Total and Question in ForumPostsScreen.cpp
    // must change with it.
    static constexpr int Rows = 32;

    CONTROL(Label, question)
    CONTROL_FAMILY(ForumPostRow, student, Rows)
    CONTROL(Element, emptyNotice)
    CONTROL(Button, refreshed)
    CONTROL(Button, addtolist)
};

class ForumPostViewer : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Label, importantquestion)
    CONTROL(Label, importantanswer)
    CONTROL(Label, ownercomment) // The poster's name.
    CONTROL(Button, submitdate)  // Closes the viewer.
};

class ForumPostForm : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Label, importantquestion)
    CONTROL(TextField, importantanswer)
    CONTROL(Button, submitdate) // Sends the post.
};
