/*
 * Runs the revision panels as one screen: the set-up puts everything away and then opens either
 * the menu or the mind map list. One back button serves all the panels, and the panel state held
 * by the hub decides who handles the press. A move from the menu to another screen waits until the
 * menu has been dismissed.
 */
#include "RevisionScreen.h"

RevisionScreen::RevisionScreen(AppStage &stage)
    : Screen(stage, Frame::RevisionHome, "Revision/RevisionView.qml")
{
    hub.revisionback.arm([this] { revisionbackbuttonpress(); });
    hub.revisionmenu.usefulwebsites.arm([this] { websitesbuttonpress(); });
}

void RevisionScreen::setUp()
{
    // Comes before the choice below, which brings one panel back in.
    hub.putAway(hub.revisionmenu);
    hub.revisionmenu.revisionsubject.setText(subjectfocus());
    ownCards.setUp();
    cardRevision.setUp();
    mapList.setUp();
    board.setUp();

    if (state().refreshrevision == RevisionOpening::Menu)
        hub.showMenu(takeEntrySide(returns().assessmentbackpressvalue));
    else
        mapList.reloadmindmaps();
}

void RevisionScreen::revisionbackbuttonpress()
{
    returns().assessmentbackpressvalue = true;
    switch (hub.logoutchoice) {
    case RevisionPanelState::Menu:
        hub.dismiss(hub.revisionmenu, Side::Right).then([this] { goTo(Frame::SubjectHome); });
        return;
    case RevisionPanelState::CardList:
        return ownCards.back();
    case RevisionPanelState::CardRevise:
        return cardRevision.back();
    case RevisionPanelState::MindMapList:
        return mapList.back();
    case RevisionPanelState::MindMapView:
        return board.leave([this] { mapList.reloadmindmaps(); });
    case RevisionPanelState::MindMapDraw:
        return board.leave([this] { goTo(Frame::ToRevisionHome); });
    }
}

void RevisionScreen::websitesbuttonpress()
{
    returns().assessmentbackpressvalue = true;
    hub.dismiss(hub.revisionmenu, Side::Left).then([this] { goTo(Frame::UsefulWebsites); });
}
