/*
 * Declares the edit form, the deletion message and the presenter that fills them from a row of the
 * subject list. The presenter holds on to the values the form opened with between the opening and
 * the save, which may be tried more than once.
 */
#pragma once

#include "SubjectList.h"
#include "toolkit/Confirmation.h"
#include "toolkit/TextField.h"

class SubjectForm : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(TextField, subjectedit, "A-Z")
    CONTROL(TextField, classedit, "0-9A-Z")
    CONTROL(Button, savesubject)
};

class SubjectDeletion : public Confirmation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Confirmation::Confirmation;

    CONTROL(Label, deletesubject) // The subject's name.
};

/// Changes or deletes an entry of the subject list.
class SubjectEditor : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SubjectEditor(Presenter *parent, const QString &name, SubjectList &list);

    void editingsubject(const SubjectRow &row);
    void deletingsubject(const SubjectRow &row);

    CONTROL(SubjectForm, editsubject)
    CONTROL(SubjectDeletion, deletemessage)

private:
    void savesubjectbuttonpress();
    Tween &closeForm();
    void yesdeletebuttonpress(const QString &subjectfordeletion);

    SubjectList &m_list;
    // The name and class before the edit. They decide whether anything changed, and the old name
    // tells the service which subject to change.
    QString subjectforedit;
    QString classforedit;
};
