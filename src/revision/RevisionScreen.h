#pragma once

#include "CardRevision.h"
#include "MindMapList.h"
#include "OwnCards.h"
#include "app/Screen.h"

/// Revision cards and mind maps for the subject in focus. Each panel has a presenter of its own, which arms
/// its buttons on the menu.
class RevisionScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit RevisionScreen(AppStage &stage);

private:
    void setUp() override;
    /// Nothing is left for it: the set-up runs anew on the way to a map list too, and puts everything away.
    void park() override {}

    void revisionbackbuttonpress();
    void websitesbuttonpress();

    CONTROL(RevisionHub, hub)
    CONTROL(OwnCards, ownCards, hub)
    CONTROL(CardRevision, cardRevision, hub)
    CONTROL(MindMapBoard, board, hub)
    CONTROL(MindMapList, mapList, hub, board)
};
