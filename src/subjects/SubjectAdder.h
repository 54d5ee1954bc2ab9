/*
 * Declares the form for a new subject and the presenter that shows it in place of the subject
 * list.
 */
#pragma once

#include "SubjectList.h"
#include "toolkit/TextField.h"

class NewSubjectForm : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(TextField, subjectadd, "0-9A-Z")
    CONTROL(TextField, classadd, "0-9A-Z")
    CONTROL(Button, subjectsubmit)
};

/// Adds a subject to the list of the student's year group.
class SubjectAdder : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SubjectAdder(Presenter *parent, const QString &name, SubjectList &list);

    void addsubjectbuttonpress();

    CONTROL(NewSubjectForm, addnewsubject, Place::Parked)

private:
    void subjectsubmitbuttonpress();
    Tween &closeForm();

    // Held by reference, so the list must outlive the adder, including the replies to its posts.
    SubjectList &m_list;
};
