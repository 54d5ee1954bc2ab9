/*
 * Walks the subject list, one subject's grades and its targets, and tests that a new student's
 * entries outlast a restart. The small helpers each carry one panel from opening to saving, with a
 * picture before the closing tap, and the tour and the test share them. The tour puts back what it
 * changes, because it may be walked again in the same app.
 */
#include "Tours.h"

namespace {

void setYearGroup(StudentApp &app, const QString &yeargroup)
{
    app->tap("edityourprofile");
    app->type("editprofile.yeargroup", yeargroup);
    app->savePicture("subjects-profile");
    app->tap("editprofile.saveprofile");
}

void addSubject(StudentApp &app, const QString &name, const QString &className)
{
    app->tap("addtolist.addsubject");
    app->type("subjectadd", name);
    app->type("classadd", className);
    app->savePicture("subjects-add");
    app->tap("subjectsubmit");
}

void renameSubject(StudentApp &app, const QString &from, const QString &to)
{
    // turnToSubject gives the name of the subject's row, and the button's name is joined to it.
    // Rows are looked up by subject because their numbers shift as subjects are added and deleted.
    app->tap(app.turnToSubject(from) + ".editsubject");
    app->type("subjectedit", to);
    app->savePicture("subjects-edit");
    app->tap("editsubject.savesubject");
}

void deleteSubject(StudentApp &app, const QString &name)
{
    app->tap(app.turnToSubject(name) + ".deletesubject");
    app->savePicture("subjects-delete");
    app->tap("deletemessage.yesbutton");
}

void setTutorClass(StudentApp &app, const QString &className)
{
    app->tap("edittutor");
    app->type("classedit", className);
    app->savePicture("subjects-edit-tutor");
    app->tap("editsubject.savesubject");
}

// Saves everything typed on the grade record so far, not just this box, and expects no panel to be
// left dimming the screen.
void saveGrade(StudentApp &app, const QString &box, const QString &grade)
{
    app->type(box, grade);
    app->tap("record.saveprofile");
    EXPECT_FALSE(app->isDimmed());
}

void addTarget(StudentApp &app, const QString &text)
{
    app->tap("addsubject");
    app->type("addtarget.targetcomment", text);
    app->savePicture("targets-add");
    app->tap("addtarget.savesubject");
}

void tourList(StudentApp &app)
{
    app->savePicture("subjects-list");
    app->tap("logoutbutton");
    app->savePicture("subjects-sign-out");
    // Declines to sign out, as the rest of the tour needs the student signed in.
    app->tap("logoutmessage.nobutton");

    setYearGroup(app, "9");
    EXPECT_EQ(app->text("subject4.subjectname"), "HISTORY");
    // The second of each pair of calls sets the value that stays: year 10 and class 10RB. The next
    // walk then starts from the same list.
    setYearGroup(app, "10");
    setTutorClass(app, "10XY");
    setTutorClass(app, "10RB");

    addSubject(app, "DRAMA", "10D1");
    renameSubject(app, "DRAMA", "DANCE");
    app->savePicture("subjects-list-last-page");
    // Removes the subject added above under its new name, so the list does not grow with each
    // walk.
    deleteSubject(app, "DANCE");
}

void tourGrades(StudentApp &app)
{
    app->savePicture("subjects-menu");
    EXPECT_EQ(app->text("aut1"), "C2");
    // Two different grades, so that one walk after another still makes a change: a box left at B2
    // becomes B1 and then B2 again.
    saveGrade(app, "spr2", "B1");
    saveGrade(app, "spr2", "B2");
    app->tap("websites");
    app->savePicture("subjects-about-grades");
    app->tap("submitwebsite");

    app->tap("graph");
    for (const char *year : {"yearselected1", "yearselected2", "yearselected3", "yearselected4"})
        app->tap(year);
    app->savePicture("subjects-graph");
    app->tap("graphtoolbackbutton");
}

void tourTargets(StudentApp &app)
{
    app->tap("record.targets");
    app->savePicture("targets");
    addTarget(app, "Practise surds, twice a week");
    EXPECT_EQ(app->text("smarttarget1.targetcomment"), "Practise surds, twice a week");
    app->tap("smarttarget1.targettick");
    app->tap("smarttarget1.targetenlarge");
    app->savePicture("targets-viewer");
    app->tap("targetviewer.savesubject");
    // Deletes the target just added, so that the next walk finds its own as smarttarget1 too.
    app->tap("smarttarget1.deletesubject");
    app->savePicture("targets-delete");
    app->tap("targetdeletemessage.yesbutton");
    app->tap("back2");
}

TEST_F(Journey, ANewStudentKeepsSubjectsGradesAndTargetsAcrossARestart)
{
    // Makes the account straight through the service, with a password the test chooses, so there
    // is no mailed one to fetch.
    ServiceClient(service).post("/newaccount3.php", {{"newcentreid", "12345"},
                                                     {"newuserid", "SAM"},
                                                     {"newemail", "sam@mail.example"},
                                                     {"newpassword", "1357"}});
    app.signIn("SAM", "1357");
    app->savePicture("subjects-no-year-group");
    setYearGroup(app, "8");
    addSubject(app, "MATS", "8M2");
    addSubject(app, "LATIN", "8L1");
    app.openSubject("MATS");
    // Not saved by itself: the tap inside the next saveGrade stores both grades.
    app->type("target2", "4A");
    saveGrade(app, "aut2", "5B");
    app->tap("record.targets");
    addTarget(app, "Learn the squares");
    app->tap("back2");
    app.leaveSubject();
    renameSubject(app, "MATS", "MATHS");
    deleteSubject(app, "LATIN");

    // Both sides are restarted, so what is read below has to come from what the service stored and
    // not from memory.
    service.restart();
    app.restart();
    app.signIn("SAM", "1357");
    EXPECT_FALSE(app->shows("subject3"));
    app.openSubject("MATHS");
    EXPECT_EQ(app->text("aut2"), "5B");
    app->tap("graph");
    app->tap("yearselected2");
    // The two grades stand at 5.5 and 4.8, and a whole level is 30 units high, so the points are
    // 0.7 × 30 = 21 apart. Since y grows downwards, the lower grade has the larger y.
    EXPECT_NEAR(app->centre("KS2result").y() - app->centre("year8ii").y(), 30 * (5.5 - 4.8), 0.01);
    app->tap("graphtoolbackbutton");
    app->tap("record.targets");
    EXPECT_EQ(app->text("smarttarget1.targetcomment"), "Learn the squares");
}

} // namespace

void tourSubjects(StudentApp &app)
{
    tourList(app);
    // The grades and targets are walked inside an open subject, and tourTargets comes back to the
    // grade record, from which leaveSubject returns to the list.
    app.openSubject();
    tourGrades(app);
    tourTargets(app);
    app.leaveSubject();
}
