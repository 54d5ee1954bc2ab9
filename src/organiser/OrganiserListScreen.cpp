/*
 * Runs the paging, form and deletion steps that the organiser's lists share. Each page goes
 * through loadPage(), which a subclass answers with requestPage(); the reply fills the rows and
 * presentPage() shows them. Turning a page moves screennumber first and loads once the list has
 * slid out. Forms and questions take a handler from the subclass and run it when their button is
 * pressed.
 */
#include "OrganiserListScreen.h"

OrganiserListScreen::OrganiserListScreen(AppStage &stage, Frame frame, const QString &art, int rows)
    : Screen(stage, frame, art)
    , screennumber(rows)
{
    forward.hide();
}

void OrganiserListScreen::setUp()
{
    m_steppingBack = false;
    loadFirstPage();
}

void OrganiserListScreen::park()
{
    parkPopups();
    list().park();
}

void OrganiserListScreen::requestPage(const QByteArray &endpoint, Form form, const QString &stem,
                                      const Request::ReplyHandler &fillRows)
{
    // Rows from an overtaken request would stand at the wrong positions, and a delete would hit another
    // entry.
    m_load.advance();
    // The guard is taken after the advance, so it belongs to this request, and the next request
    // makes it stale.
    post(endpoint, form.addNumbered(stem, screennumber.positions()), Fallback::spinner())
        .onList(m_load.guard([this, fillRows](const ReplyList &reply) {
            // The rows and total must be in before presentPage(), which asks screennumber whether
            // the page is empty and whether another follows.
            fillRows(reply);
            presentPage();
        }));
}

void OrganiserListScreen::loadFirstPage()
{
    screennumber.turnToFirst();
    loadPage();
}

void OrganiserListScreen::presentPage()
{
    list().emptyNotice.setVisible(screennumber.isEmpty());
    offerNextPage(forward, screennumber.hasNextPage(), [this] { forwardbuttonpress(); });
    overlay().hide();
    slideIn(list(), takeEntrySide(m_steppingBack));
}

void OrganiserListScreen::forwardbuttonpress()
{
    // Disarmed at once, so that a second tap during the slide cannot skip a page. presentPage()
    // offers the button again.
    forward.button.disarm();
    overlay().show();
    fadeOut(forward);
    screennumber.turnForward();
    slideOut(list(), Side::Left).then([this] { loadPage(); });
}

void OrganiserListScreen::backbuttonpress()
{
    overlay().show();
    fadeOut(forward);
    if (screennumber.isFirstPage())
        return returnToOpener();

    // Remembered until the reply arrives, when presentPage() uses it to choose the side that the
    // list enters from.
    m_steppingBack = true;
    screennumber.turnBack();
    slideOut(list(), Side::Right).then([this] { loadPage(); });
}

void OrganiserListScreen::openForm(EntryForm &form, const Handler &onSubmit)
{
    slideOut(list(), Side::Left);
    overlay().show();
    presentForm(form, onSubmit);
    // The form is held by reference and must outlive this handler, as a member of the screen does.
    // Only the presenting is repeated, so the fields keep what was typed.
    m_reopenForm = [this, &form, onSubmit] { presentForm(form, onSubmit); };
}

void OrganiserListScreen::presentForm(EntryForm &form, const Handler &onSubmit)
{
    slideIn(form, Side::Right);
    form.submit.arm([this, &form, onSubmit] {
        // One press submits once; presentForm() arms the button again if the form comes back.
        form.submit.disarm();
        slideOut(form, Side::Left);
        onSubmit();
    });
}

void OrganiserListScreen::cancelForm()
{
    slideIn(list(), Side::Right);
    overlay().hide();
}

void OrganiserListScreen::postEntry(const QByteArray &endpoint, const Form &entry, ErrorPanel errorPanel)
{
    // Needs openForm() to have run first, since that sets the handler which brings the form back.
    postWork(
        endpoint, entry, errorPanel, [this] { loadPage(); }, m_reopenForm);
}

void OrganiserListScreen::confirmDeletion(EntryDeletion &question, const QString &title, const Handler &onYes)
{
    question.titletext.setText(title);
    confirm(question, [this, &question, onYes] {
        overlay().spin();
        slideOut(question, Side::Left);
        onYes();
    });
}

void OrganiserListScreen::deleteEntry(const QByteArray &endpoint, const Form &entry, ErrorPanel errorPanel)
{
    slideOut(list(), Side::Left);
    fadeOut(forward);
    // A deletion shifts the entries after it, so success starts again from the first page. The
    // other handler shows the old rows again, and is dropped if another page has been requested
    // since.
    postDeletion(
        endpoint, entry, errorPanel, [this] { loadFirstPage(); }, forThisPage([this] { presentPage(); }));
}
