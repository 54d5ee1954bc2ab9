/*
 * Changes the name or class of a row in the subject list, or deletes the row. Opening the form
 * keeps the old name and class, and a save compares the fields with them to choose between
 * closing, refusing and posting. A kept change reloads the list, while a failed one brings the
 * form back as it was typed. A deletion is first confirmed, then returns the list to its first
 * page.
 */
#include "SubjectEditor.h"

SubjectEditor::SubjectEditor(Presenter *parent, const QString &name, SubjectList &list)
    : Presenter(parent, name)
    , m_list(list)
{}

void SubjectEditor::editingsubject(const SubjectRow &row)
{
    subjectforedit = row.subjectname.text();
    classforedit = row.classname;
    editsubject.subjectedit.setText(subjectforedit);
    // The tutor group keeps its name, and its endpoint is sent none, so here the class alone can
    // be edited.
    editsubject.subjectedit.setTakesTaps(subjectforedit != TutorGroup);
    editsubject.classedit.setText(classforedit);
    editsubject.savesubject.arm([this] { savesubjectbuttonpress(); });
    openPopup(editsubject);
    m_list.giveWayToEditor();
}

void SubjectEditor::savesubjectbuttonpress()
{
    const QString &name = editsubject.subjectedit.text();
    // An emptied name does not count as a rename: with the class also unchanged, the form closes
    // without a post.
    const bool renamed = !name.isEmpty() && name != subjectforedit;
    // This name picks the endpoint in a later edit, so no other subject may take it. The button
    // stays armed for another try.
    if (renamed && name == TutorGroup)
        return;

    editsubject.savesubject.disarm();
    if (!renamed && editsubject.classedit.text() == classforedit) {
        overlay().hide();
        closeForm();
        m_list.slideRowsIn(SubjectList::Brisk);
        return;
    }

    overlay().spin();
    // The arrows stayed up while the form was open. The reload's reply or the failure handler
    // brings them back.
    m_list.fadeArrowsOut();
    // Out of the way of a panel that says it was not kept, after which it comes back as it was.
    slideOut(editsubject, Side::Left);
    const QString &classname = editsubject.classedit.text();
    const auto [endpoint, change] =
        subjectforedit == TutorGroup
            ? std::pair<QByteArray, Form>{"/edittutorsave.php",
                                          {{"userid", user().iduser}, {"classname", classname}}}
            : std::pair<QByteArray, Form>{"/editsubjectsave.php",
                                          {{"userid", user().iduser},
                                           {"subject", editsubject.subjectedit.text()},
                                           {"oldsubject", subjectforedit},
                                           {"classname", classname},
                                           {"yearselected", user().yeargroup}}};
    postWork(
        endpoint, change, ErrorPanel::General,
        [this] {
            m_list.slideEntriesIn();
            m_list.subjectlistloadall();
        },
        [this] {
            overlay().stopSpinning();
            m_list.fadeArrowsIn();
            slideIn(editsubject, Side::Right);
            editsubject.savesubject.arm([this] { savesubjectbuttonpress(); });
        });
}

Tween &SubjectEditor::closeForm()
{
    m_list.slideEntriesIn();
    return slideOut(editsubject, Side::Left);
}

void SubjectEditor::deletingsubject(const SubjectRow &row)
{
    // A copy, since the row may hold another subject by the time the answer comes.
    const QString subjectfordeletion = row.subjectname.text();
    deletemessage.deletesubject.setText(subjectfordeletion);
    confirm(deletemessage, [this, subjectfordeletion] { yesdeletebuttonpress(subjectfordeletion); });
}

void SubjectEditor::yesdeletebuttonpress(const QString &subjectfordeletion)
{
    slideOut(deletemessage, Side::Left);
    overlay().spin();
    // The rows have not moved yet, so a failure needs just the overlay lowered. Success slides
    // them out and loads page 1.
    postDeletion(
        "/delsubject.php",
        {{"userid", user().iduser}, {"subject", subjectfordeletion}, {"yearselected", user().yeargroup}},
        ErrorPanel::General, [this] { m_list.turnToFirst(); }, [this] { overlay().hide(); });
}
