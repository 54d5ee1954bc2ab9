/*
 * Holds the rows, the list and the entry form for dates. The screen fills the rows by number,
 * starting from 1, and reads the form's field and steppers when it is submitted.
 */
#pragma once

#include "DateStepper.h"
#include "OrganiserPanels.h"
#include "toolkit/TextField.h"

class ImportantDateRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, datedate)
    CONTROL(Label, importantsubject) // The event.
    CONTROL(Button, deletedate)
};

class ImportantDateList : public OrganiserList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using OrganiserList::OrganiserList;

    // The screen also finds the total in a reply from this count, so it must match the number of
    // rows that the service sends.
    static constexpr int Rows = 8;

    CONTROL_FAMILY(ImportantDateRow, importantdate, Rows)
};

class ImportantDateForm : public EntryForm
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using EntryForm::EntryForm;

    CONTROL(TextField, importantsubject, "A-Z ") // The event.
    CONTROL(DateStepper, day, "dateday", DateStepper::Days)
    CONTROL(DateStepper, month, "datemonth", DateStepper::Months)
    CONTROL(DateStepper, year, "dateyear", DateStepper::Years)
};
