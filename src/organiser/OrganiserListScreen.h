#pragma once

#include "OrganiserPanels.h"
#include "app/Epoch.h"
#include "app/PagedList.h"
#include "app/Screen.h"

/// What homework, dates and websites have in common: a list that pages, a form that takes the list's place,
/// and a question before an entry is deleted.
class OrganiserListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

protected:
    OrganiserListScreen(AppStage &stage, Frame frame, const QString &art, int rows);

    virtual OrganiserList &list() = 0;
    /// Requests the page that `screennumber` is on.
    virtual void loadPage() = 0;
    /// Back was tapped on the first page, and the overlay is on its way up.
    virtual void returnToOpener() = 0;

    void setUp() override;
    void park() override;

    /// Posts the form with the page's positions as `stem`1 and so on. Once `fillRows` has read the rows and
    /// the total, the list slides in.
    void requestPage(const QByteArray &endpoint, Form form, const QString &stem,
                     const Request::ReplyHandler &fillRows);
    void loadFirstPage();
    /// Wraps a step that concerns the rows on show, so that it is dropped if it comes after they have gone.
    Handler forThisPage(Handler step) const { return m_load.guard(std::move(step)); }
    void backbuttonpress();

    /// `onSubmit` runs as the form slides out, and goes on to cancelForm() or postEntry().
    void openForm(EntryForm &form, const Handler &onSubmit);
    void cancelForm();
    /// Reloads the page on show, or brings the form back as it was if the entry was turned down or the
    /// network failed.
    void postEntry(const QByteArray &endpoint, const Form &entry, ErrorPanel errorPanel);

    /// `onYes` runs as the question slides out, with the overlay still up.
    void confirmDeletion(EntryDeletion &question, const QString &title, const Handler &onYes);
    /// Slides the list out while the service deletes, then shows the first page, or the page as it was if
    /// nothing was deleted.
    void deleteEntry(const QByteArray &endpoint, const Form &entry, ErrorPanel errorPanel);

    CONTROL(ButtonPanel, forward, "forwardbutton")

    PagedList screennumber;

private:
    void presentPage();
    void forwardbuttonpress();
    void presentForm(EntryForm &form, const Handler &onSubmit);

    bool m_steppingBack = false;
    Epoch m_load;
    Handler m_reopenForm;
};
