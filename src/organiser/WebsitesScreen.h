/*
 * Fits OrganiserListScreen to shared websites by overriding its hooks for the list, the page, the
 * way back and the setup. The private handlers for following, reporting and deleting take an
 * entry's number, while adding and submitting take none.
 */
#pragma once

#include "OrganiserListScreen.h"
#include "WebsitesPanels.h"

/// The websites that the students of a year group share for the subject in focus.
class WebsitesScreen : public OrganiserListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit WebsitesScreen(AppStage &stage);

private:
    // Hands out a reference, so the base class works on this very control.
    OrganiserList &list() override { return usefulwebsites; }
    void loadPage() override;
    void returnToOpener() override;
    void setUp() override;

    void onLoginCompletewebsite(const ReplyList &reply);
    void gotolinkbuttonpress(int number);
    void reportwebsitebuttonpress(int number);
    void deletewebsitedelbuttonpress(int number);
    void websiteaddtolistbuttonpress();
    void websitedonebuttonpress();

    CONTROL(WebsiteList, usefulwebsites)
    CONTROL(Button, websiteback)
    CONTROL(WebsiteForm, websiteview, "submitwebsite")
    CONTROL(EntryDeletion, websitedeletemessage)
};
