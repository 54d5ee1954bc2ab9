#pragma once

#include "toolkit/Button.h"
#include "toolkit/Label.h"

class SubjectRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, subjectname)
    CONTROL(Button, subject) // The whole row.
    CONTROL(Button, editsubject)
    CONTROL(Button, deletesubject)

    QString classname;
};

/// The ways to the screens that belong to no one subject.
class SubjectListExtras : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Button, revisionschedule)
    CONTROL(Button, homeworkrecord) // Opens the homework list.
    CONTROL(Button, importantdates) // Opens the timetable.
    CONTROL(Button, rewards)
};
