/*
 * Moves the revision screen between its menu and lists, and posts reports. dismiss() raises the
 * overlay and withdraws the forward button; showMenu() and showList() lower the overlay again.
 */
#include "RevisionHub.h"

RevisionHub::RevisionHub(Presenter *parent, const QString &name)
    : Presenter(parent, name)
{
    revisionforward.hide();
}

void RevisionHub::showMenu(Side from)
{
    logoutchoice = RevisionPanelState::Menu;
    overlay().hide();
    slideIn(revisionmenu, from);
}

Tween &RevisionHub::dismiss(Panel &panel, Side to)
{
    overlay().show();
    // Disarmed first, as the button could otherwise still be pressed while it fades.
    revisionforward.button.disarm();
    fadeOut(revisionforward);
    return slideOut(panel, to);
}

void RevisionHub::showList(Panel &list, bool hasNextPage, Handler onNextPage)
{
    slideIn(list, entrySide(returns().assessmentbackpressvalue));
    overlay().hide();
    offerNextPage(revisionforward, hasNextPage, std::move(onNextPage));
}

void RevisionHub::putAway(Panel &panel)
{
    // A slide still running would move the panel again after it was parked, and a fade may have
    // left it transparent.
    tweener().stop(panel);
    panel.park();
    panel.setAlpha(1);
}

void RevisionHub::postReport(const QByteArray &endpoint, const Form &form, const Epoch &onShow,
                             const Handler &unmark, const Handler &offerAgain)
{
    // This needs a guard of its own: what was reported may go while the error panel waits for OK.
    const Handler onShowAgain = onShow.guard(offerAgain);
    const auto tell = [this, &onShow, onShowAgain](ConnectionErrorPanel::Notice notice) -> Handler {
        return onShow.guard(
            [this, notice, onShowAgain] { report(ErrorPanel::General, notice, onShowAgain); });
    };
    Request sent = post(endpoint, form,
                        Fallback::own(tell(ConnectionErrorPanel::Notice::NotSaved),
                                      tell(ConnectionErrorPanel::Notice::Unreached)));
    sent.onAccepted([] {});
    if (unmark)
        sent.restoreWhenNotKept(onShow.guard(unmark));
}
