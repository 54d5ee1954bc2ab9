/*
 * Declares the screen that pages through the triumphs and owns the pop-ups to add, read and delete
 * one. Its handlers share the page position, the back flag and the load epoch, which together
 * decide what is loaded, from which side it enters and which reply still counts.
 */
#pragma once

#include "TriumphsPanels.h"
#include "app/CommentPopups.h"
#include "app/Epoch.h"
#include "app/PagedList.h"
#include "app/Screen.h"

/// The student's own list of things to be proud of.
class TriumphsScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit TriumphsScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    // Puts the student's id ahead of the given fields, as the requests for loading, adding and
    // deleting all need it.
    Form aboutStudent(const Form &more) const { return Form{{"userid", user().iduser}}.add(more); }
    // Reads the current position, so it has to be called after each page turn.
    void showPageNumber() { triumphs.targetpage.setText(targetscreen.caption()); }
    void triumphlistloadall();
    void onLoginCompletetriumphname1(const ReplyList &reply);
    void triumphbuttonremoval();
    void forwardonshow2triumph();
    Tween &slideAway(Side to);
    void reloadAfterSlide(Side to);
    void forwardbuttonpress2triumph();
    void backtriumphbuttonpress();

    void targetenlargebuttonpresstriumph(const TriumphRow &row);
    void deletebuttonpresstriumph(int number);
    void triumphdeleteyesbuttonpress(ListPosition targetdelete);
    void targetaddbuttonpresstriumph();
    void openAddForm();
    void targetsavebuttonpresstriumph();

    CONTROL(TriumphList, triumphs, Place::Right)
    CONTROL(Button, backtriumph)
    CONTROL(ButtonPanel, forward2, "forwardbutton2")
    CONTROL(CommentForm, addtriumph, "triumphcomment")
    CONTROL(CommentViewer, triumphviewer)
    CONTROL(CommentDeletion, triumphdeletemessage)

    PagedList targetscreen{TriumphList::Rows};
    // Set when the back button turns to an earlier page, and read when the loaded list slides in,
    // to choose its side.
    bool triumphbackpressed = false;
    Epoch m_load;
};
