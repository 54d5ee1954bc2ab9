#pragma once

#include "CardOrder.h"
#include "RevisionHub.h"
#include "app/Epoch.h"
#include "toolkit/Clip.h"

class RevisionCard : public RevisionPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using RevisionPanel::RevisionPanel;

    void setReported(bool reported);

    CONTROL(Label, revisionqu)
    CONTROL(Label, revisionans)
    CONTROL(Button, revealans) // The cover over the answer.
    CONTROL(Button, reportcard)
    CONTROL(Element, targettick) // Shown once the card is reported.
    CONTROL(ButtonPanel, forward3, "forwardbutton3")
};

/// Says that the chosen set has no card to revise, where its first card would have come.
class NoCardsNotice : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Clip, collection) // Its look is the number of the RevisionCollection.
    CONTROL(Button, okbutton)
};

/// Revising a set of cards, one at a time in shuffled order.
class CardRevision : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    CardRevision(Presenter *parent, const QString &name, RevisionHub &hub);

    void setUp();
    void back();

private:
    Form aboutSet(const Form &more = {}) const;
    void startRevising(RevisionCollection set);
    void onLoginCompleterevisioncount(const ReplyList &reply);
    void retrievemycardinformation();
    void onLoginCompletemyrevisioninfo(const ReplyList &reply);
    void skipcardbuttonpress();
    void reportcardbuttonpress();

    CONTROL(RevisionCard, revisioncard)
    CONTROL(NoCardsNotice, nocardsmessage)

    RevisionHub &m_hub;
    RevisionCollection revisioncardchoice = RevisionCollection::Own;
    CardOrder m_order;
    Epoch m_card;
};
