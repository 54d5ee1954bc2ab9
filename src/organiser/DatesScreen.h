/*
 * Adds the dates to the common list screen. The base class decides when to call list(), loadPage()
 * and returnToOpener(), while the button handlers go back to it to open, post, cancel or delete.
 */
#pragma once

#include "DatesPanels.h"
#include "OrganiserListScreen.h"

/// The student's important dates: one list, whichever menu opened it.
class DatesScreen : public OrganiserListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit DatesScreen(AppStage &stage);

private:
    OrganiserList &list() override { return datecard; }
    void loadPage() override;
    void returnToOpener() override;

    // Must set the total as well as the rows, because the base class presents the page straight
    // afterwards.
    void onLoginCompletedate(const ReplyList &reply);
    void datedelbuttonpress(int number);
    void dateaddtolistbuttonpress();
    void datedonebuttonpress();

    CONTROL(ImportantDateList, datecard)
    CONTROL(Button, dateback)
    CONTROL(ImportantDateForm, dateview, "submitdate")
    CONTROL(EntryDeletion, datedeletemessage)
};
