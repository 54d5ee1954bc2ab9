/*
 * Takes the student from the subject list to a two-field form and back. Opening it slides the list
 * away and arms the submit button, whose press reads both fields. A blank form closes and the list
 * returns. One that can be added is posted, and then the list reloads, or on failure the form
 * returns with its text.
 */
#include "SubjectAdder.h"

#include "app/NewSubject.h"

SubjectAdder::SubjectAdder(Presenter *parent, const QString &name, SubjectList &list)
    : Presenter(parent, name)
    , m_list(list)
{}

void SubjectAdder::addsubjectbuttonpress()
{
    m_list.giveWayToForm();
    addnewsubject.subjectadd.clear();
    addnewsubject.classadd.clear();
    slideIn(addnewsubject, Side::Right);
    addnewsubject.subjectsubmit.arm([this] { subjectsubmitbuttonpress(); });
}

void SubjectAdder::subjectsubmitbuttonpress()
{
    const NewSubject typed{addnewsubject.subjectadd.text(), addnewsubject.classadd.text()};
    if (typed.isBlank()) {
        addnewsubject.subjectsubmit.disarm();
        closeForm();
        m_list.comeBackFromForm();
    } else if (typed.canBeAdded()) {
        // Input that is neither blank nor fit to add reaches neither branch, so the form stays up
        // with its button still armed.
        addnewsubject.subjectsubmit.disarm();
        overlay().show();
        // Out of the way of a panel that says it was not kept, after which it comes back as it was.
        slideOut(addnewsubject, Side::Left);
        postWork(
            NewSubject::Endpoint, typed.formFor(user()), ErrorPanel::General,
            [this] {
                m_list.slideEntriesIn();
                m_list.subjectlistloadall();
            },
            [this] {
                overlay().hide();
                slideIn(addnewsubject, Side::Right);
                addnewsubject.subjectsubmit.arm([this] { subjectsubmitbuttonpress(); });
            });
    }
}

Tween &SubjectAdder::closeForm()
{
    m_list.slideEntriesIn();
    return slideOut(addnewsubject, Side::Left);
}
