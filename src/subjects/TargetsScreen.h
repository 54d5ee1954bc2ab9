/*
 * Declares a screen that shows targets in pages of list rows and holds the controls for adding,
 * viewing and deleting them. Its handlers are private, so other code drives it through the Screen
 * overrides setUp() and park().
 */
#pragma once

#include "TargetsPanels.h"
#include "app/CommentPopups.h"
#include "app/Epoch.h"
#include "app/PagedList.h"
#include "app/Screen.h"

/// The targets of the subject in focus, or of the tutor group.
class TargetsScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit TargetsScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    void showPageNumber();
    void targetlistloadall();
    void onLoginCompletetargetname1(const ReplyList &reply);
    /// Slides the page in with its arrows, and lowers the overlay.
    void showPage();
    void reloadAfterSlide();
    void forwardbuttonpress2();
    void backbuttonpress();

    void targettickbuttonpress(int number);
    void targetenlargebuttonpress(int number);
    void deletebuttonpress(int number);
    void targetdeleteyesbuttonpress(ListPosition targetdelete);
    void targetaddbuttonpress();
    void openAddForm();
    void targetsavebuttonpress();

    // Each control is a member built with this screen as its parent, in the order written here.
    // For a ButtonPanel the last string names the button inside it, not the panel.
    CONTROL(TargetList, targets, Place::Right)
    CONTROL(ButtonPanel, backbutton2, "back2")
    CONTROL(ButtonPanel, forward2, "forwardbutton2")
    CONTROL(CommentForm, addtarget, "targetcomment")
    CONTROL(CommentViewer, targetviewer)
    CONTROL(CommentDeletion, targetdeletemessage)

    PagedList targetscreen{TargetList::Rows};
    bool targetbackpressed = false;
    Epoch m_load;
};
