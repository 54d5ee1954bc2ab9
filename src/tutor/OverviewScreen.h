/*
 * Declares a screen that pages through an OverviewSheet, with buttons to go back and forward and a
 * pop-up form for a new subject. The paging takes its page size from the sheet's own row count, so
 * a change to that count reaches both.
 */
#pragma once

#include "OverviewSheet.h"
#include "OverviewSubjectForm.h"
#include "app/Epoch.h"
#include "app/PagedList.h"
#include "app/Screen.h"

/// The performance overview: this year's grades of all the student's subjects, to read and edit on one sheet.
class OverviewScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit OverviewScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    void retrieveall();
    void onLoginCompletedataretrieve(const ReplyList &reply);
    void forwardonshowpo();
    void datatransitionin();
    void forwardpobuttonpress();
    void pobackbuttonpress();
    void saveperformanceoverviewbuttonpress();
    void poaddsubjectbuttonpress();
    void posubjectsubmitbuttonpress();

    // The sheet is created parked and comes into view only once something moves it there.
    CONTROL(OverviewSheet, performanceoverview, Place::Parked)
    CONTROL(Button, poback)
    CONTROL(ButtonPanel, forward, "forwardbutton")
    CONTROL(OverviewSubjectForm, addnewsubject2)

    PagedList screennumber{OverviewSheet::Rows};
    bool performancebackpressed = false;
    Epoch m_load;
};
