/*
 * Adds homework to the common list screen, with ticking and enlarging beside the usual adding and
 * deleting. Handlers that take a number expect a row on the page, from 1 to HomeworkList::Rows,
 * and turn it into a list position before they post.
 */
#pragma once

#include "HomeworkPanels.h"
#include "OrganiserListScreen.h"

/// The student's homework in all subjects.
class HomeworkScreen : public OrganiserListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit HomeworkScreen(AppStage &stage);

private:
    OrganiserList &list() override { return homeworkrecord; }
    void loadPage() override;
    void returnToOpener() override;
    void park() override;

    void onLoginCompletehomeworkname(const ReplyList &reply);
    void homeworktickbuttonpress(int number);
    void homeworkdelbuttonpress(int number);
    void homeworkaddtolistbuttonpress();
    void homeworkenlargebuttonpress(int number);
    void enlargebuttonpress(const HomeworkEntry &entry);
    // Takes the entry as the form first showed it, to tell an edit from a mere look.
    void homeworkdonebuttonpress(const HomeworkEntry &opened);

    CONTROL(HomeworkList, homeworkrecord) // The list, not the record of grades.
    CONTROL(Button, homeworkback)
    CONTROL(HomeworkForm, homeworkview, "submithomework")
    CONTROL(EntryDeletion, homeworkdeletemessage)
};
