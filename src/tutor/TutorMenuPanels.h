/*
 * Lays out the tutor record, with its editable fields, house feed and buttons to the other
 * screens, and the pop-up that shows a fact. Input limits are set here, so the screen reads fields
 * already held to their characters.
 */
#pragma once

#include "HouseFeedTicker.h"
#include "toolkit/Button.h"
#include "toolkit/TextField.h"

class TutorRecord : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    TutorRecord(QObject *parent, const QString &name, Tweener &tweener)
        : Panel(parent, name, Place::Right)
        , m_tweener(tweener)
    {
        for (TextField &count : sanction)
            count.setRestriction("0-9");
    }

private:
    // Must stay above housefeed, whose initialiser uses it: members are initialised in order of
    // declaration, so below it the reference would be read before it is bound.
    Tweener &m_tweener;

public:
    CONTROL(HouseFeedTicker, housefeed, m_tweener)
    CONTROL(TextField, attendance, "0-9.")
    CONTROL_FAMILY(TextField, sanction, 5)
    CONTROL(TextField, ambitions, "A-Z .")
    CONTROL(ButtonPanel, savesubjectprofile, "saveprofile") // Saves the record.

    CONTROL(Button, tutortarget)
    CONTROL(Button, tutortriumph) // Opens the activities, which lead on to the triumphs.
    CONTROL(Button, tutoroverview)
    CONTROL(Button, afl)
    CONTROL(Button, importancedates2)
    CONTROL(Button, interestingfacts)
};

class FactViewer : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    // Empty until the screen puts a fact into it, just before opening the pop-up.
    CONTROL(Label, factcomment)
    CONTROL(Button, factdone)
};
