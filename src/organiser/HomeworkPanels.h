/*
 * Holds the homework rows, their list and the form, with HomeworkEntry as the value that passes
 * between them. A row yields an entry, the form shows it, and the form's own entry is compared
 * with it on submission to see whether anything changed.
 */
#pragma once

#include "DateStepper.h"
#include "OrganiserPanels.h"
#include "app/OptimisticTick.h"
#include "toolkit/Clip.h"
#include "toolkit/TextField.h"

// A default entry is what a blank form shows: no subject or task, and the date 01/01. All four
// fields are strings, so a change to their order would still compile but would mix them up in both
// entry() methods.
struct HomeworkEntry
{
    QString subject;
    QString task;
    QString day = "01";
    QString month = "01";

    bool operator==(const HomeworkEntry &) const = default;
};

class HomeworkRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    HomeworkEntry entry() const
    {
        return {homeworksubject.text(), homeworktask.text(), homeworkday.text(), homeworkmonth.text()};
    }

    // The background has to be declared before the tick that is initialised with it, as members
    // are built in order of declaration.
    CONTROL(Label, homeworksubject)
    CONTROL(Label, homeworktask)
    CONTROL(Label, homeworkday)
    CONTROL(Label, homeworkmonth)
    CONTROL(Clip, targetbackground) // Marked once done.
    CONTROL(Button, targettick)
    CONTROL(Button, targetenlarge) // Opens the homework in the form.
    CONTROL(Button, deletesubject) // Deletes the homework.

    OptimisticTick completed{targetbackground, OptimisticTick::Asks::Flip};
};

class HomeworkList : public OrganiserList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using OrganiserList::OrganiserList;

    static constexpr int Rows = 5;

    CONTROL_FAMILY(HomeworkRow, homework, Rows)
};

class HomeworkForm : public EntryForm
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using EntryForm::EntryForm;

    HomeworkEntry entry() const
    {
        return {homeworksubject.text(), homeworktask.text(), day.text(), month.text()};
    }

    void setEntry(const HomeworkEntry &entry)
    {
        // The day and month go in as they are, neither padded nor clamped. A stored "3" stays "3"
        // until a step makes it "04" or "02", so opening an entry does not change its date.
        homeworksubject.setText(entry.subject);
        homeworktask.setText(entry.task);
        day.setText(entry.day);
        month.setText(entry.month);
    }

    CONTROL(Clip, purpose) // Marked while it shows a stored entry.
    CONTROL(TextField, homeworksubject, "A-Z")
    CONTROL(TextField, homeworktask, "a-z A-Z")
    CONTROL(DateStepper, day, "homeworkday", DateStepper::Days)
    CONTROL(DateStepper, month, "homeworkmonth", DateStepper::Months)
};
