/*
 * Joins the subject list to its forms and to the screens beyond it. The constructor arms the
 * buttons once, and the row handlers read their row when pressed, so they suit whatever page is
 * loaded. A press on a row puts its subject and class into the shared state before the subject's
 * menu opens. Leaving waits until the list has slid out.
 */
#include "SubjectListScreen.h"

namespace {

// For the tutor group, "0" counts as no class, while "10A" is one. For other subjects any text
// counts, even "0".
bool hasClass(const SubjectRow &row)
{
    // A service may give "0" for a tutor group that has not been set.
    const bool isUnsetTutorGroup = row.subjectname.text() == TutorGroup && leadingInteger(row.classname) == 0;
    return !row.classname.isEmpty() && !isUnsetTutorGroup;
}

} // namespace

SubjectListScreen::SubjectListScreen(AppStage &stage)
    : Screen(stage, Frame::SubjectList, "Subjects/SubjectListView.qml")
{
    armRow(list.tutor1);
    for (SubjectRow &row : list.subject)
        armRow(row);
    armExtras();
    list.edityourprofile.arm([this] { profile.edityourprofilebuttonpress(); });
    list.addtolist.button.arm([this] { adder.addsubjectbuttonpress(); });
    list.logout.button.arm([this] { logoutbuttonpress(); });
}

void SubjectListScreen::setUp()
{
    returns().tutorbackpressvalue = false;
    list.setUp();
}

void SubjectListScreen::park()
{
    parkPopups();
    // These two forms are parked by name, alongside what parkPopups does.
    for (Panel *form : std::initializer_list<Panel *>{&profile.editprofile, &adder.addnewsubject})
        form->park();
}

void SubjectListScreen::armRow(SubjectRow &row)
{
    // Wraps an action so that it does nothing on a row without a name. The test is made at the
    // press, since a page may leave some rows empty.
    const auto ifNamed = [&row](const Handler &action) {
        return [&row, action] {
            if (!row.subjectname.isEmpty())
                action();
        };
    };
    row.subject.arm(ifNamed([this, &row] { focusbuttonpress(row); }));
    row.editsubject.arm(ifNamed([this, &row] { editor.editingsubject(row); }));
    row.deletesubject.arm(ifNamed([this, &row] { editor.deletingsubject(row); }));
}

void SubjectListScreen::armExtras()
{
    SubjectListExtras &extras = list.editprofileextras;
    extras.revisionschedule.arm([this] { leaveFor(Frame::RevisionSchedule); });
    extras.homeworkrecord.arm([this] {
        state().homeworkchoice = HomeworkOpener::SubjectList;
        leaveFor(Frame::HomeworkList);
    });
    extras.importantdates.arm([this] { leaveFor(Frame::Timetable); });
    extras.rewards.arm([this] { leaveFor(Frame::Rewards); });
}

void SubjectListScreen::focusbuttonpress(const SubjectRow &row)
{
    // Without a class there is nothing to put in focus, so the press opens the editor, where one
    // can be typed.
    if (!hasClass(row))
        return editor.editingsubject(row);

    state().subjectfocus = row.subjectname.text();
    state().classfocus = row.classname;
    leaveFor(focusedMenu());
}

void SubjectListScreen::leaveFor(Frame frame)
{
    overlay().show();
    // The frame is copied into the handler, which runs after this method has returned.
    list.leave().then([this, frame] { goTo(frame); });
}

// Page 1 has no page before it, so there going back means signing out, once confirmed.
void SubjectListScreen::logoutbuttonpress()
{
    list.transback = true;
    if (list.isOnFirstPage())
        confirm(logoutmessage, [this] { signOut(); });
    else
        list.turnBack();
}

void SubjectListScreen::signOut()
{
    overlay().undim();
    // Placed at once rather than slid, as the change of screen follows straight away.
    logoutmessage.setX(Place::Left);
    state().signOut();
    goTo(Frame::SignIn);
}
