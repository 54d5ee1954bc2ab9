/*
 * Holds the controls of the student's card list, the form that both adds and edits a card, and the
 * question asked before one is deleted.
 */
#pragma once

#include "RevisionHub.h"
#include "toolkit/Clip.h"
#include "toolkit/Confirmation.h"
#include "toolkit/TextField.h"

class OwnCardRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, revisioncardquestion)
    CONTROL(Label, revisioncardanswer)
    CONTROL(Clip, revisioncardbackground)
    CONTROL(Button, editrevisioncard)
    CONTROL(Button, deleterevisioncard)
};

class OwnCardList : public RevisionPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using RevisionPanel::RevisionPanel;

    // Also the page size, and bound to the page reply's layout: two fields for each of five rows
    // put the total at index 10, so a change here needs OwnCards.cpp and the service to change
    // too.
    static constexpr int Rows = 5;

    CONTROL_FAMILY(OwnCardRow, revisioncard, Rows)
    CONTROL(Element, emptyNotice)
    CONTROL(Label, revisionpage)
    CONTROL(ButtonPanel, addtolist, "addsubject")
};

class OwnCardForm : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(TextField, revisionqu)
    CONTROL(TextField, revisionans)
    CONTROL(Button, savesubject) // Saves the card.
};

class OwnCardDeletion : public Confirmation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Confirmation::Confirmation;

    CONTROL(Label, targetnumber) // The card's number.
    CONTROL(Label, targetdate)   // Its question.
};
