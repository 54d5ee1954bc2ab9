#pragma once

#include "SubjectList.h"
#include "app/Epoch.h"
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
    /// For recovery, which puts the form away: a later answer must not bring it back over the list.
    void stopWaiting() { m_waiting.advance(); }

    CONTROL(SubjectForm, editsubject)
    CONTROL(SubjectDeletion, deletemessage)

private:
    void savesubjectbuttonpress();
    Request postChange();
    Tween &closeForm();
    void yesdeletebuttonpress(const QString &subjectfordeletion);

    SubjectList &m_list;
    QString subjectforedit;
    QString classforedit;
    Epoch m_waiting;
};
