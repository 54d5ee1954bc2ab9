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
    tweener().stop(panel);
    panel.park();
    panel.setAlpha(1);
}
