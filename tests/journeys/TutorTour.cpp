/*
 * Walks the tutor record with its activities, triumphs and grade overview, and tests that what is
 * saved there outlasts a restart of both service and app. One test also checks that the overview
 * and a subject's own grade record show the same grades, whichever of them was typed into. The
 * tour and the first test share addTriumph, and the tour deletes the triumph it adds.
 */
#include "Tours.h"

namespace {

void addTriumph(StudentApp &app, const QString &text)
{
    app->tap("addsubject");
    app->type("addtriumph.triumphcomment", text);
    app->savePicture("triumph-add");
    app->tap("addtriumph.savesubject");
}

void tourTriumphs(StudentApp &app)
{
    app->savePicture("triumphs");
    app->tap("forwardbutton2");
    EXPECT_EQ(app->text("targetpage"), "Screen 2");
    app->tap("backtriumph");

    addTriumph(app, "Gave a talk in assembly, and nobody fell asleep");
    app->tap("triumph1.targetenlarge");
    app->savePicture("triumph-viewer");
    EXPECT_TRUE(app->text("triumphviewer.targetcomment").startsWith("Gave a talk in assembly,"));
    app->tap("triumphviewer.savesubject");
    app->tap("triumph1.deletesubject");
    app->savePicture("triumph-delete");
    app->tap("yesbutton");
    // The new triumph went in at the top as triumph1, so seeing the earlier one there again shows
    // that the right one was deleted.
    EXPECT_TRUE(app->text("triumph1.triumphcomment").startsWith("Scored"));
}

TEST_F(Journey, TheTutorRecordActivitiesAndTriumphsOutliveARestart)
{
    app.signIn();
    app->tap("tutor1.tutor");
    app->type("attendance", "98.2");
    app->type("ambitions", "fly planes.");
    app->tap("saveprofile");
    app->tap("tutortriumph");
    // After one tap each, activity 1 is expected to be unticked below and activity 20 ticked, so
    // the test covers a tick taken away and one added.
    app->tap("button1");
    app->tap("button20");
    app->tap("savesubjectprofile");
    app->tap("addtolist");
    app->tap("triumph1.deletesubject");
    app->tap("yesbutton");
    // The percent sign, ampersand and plus all have a meaning in a posted form. Sent unescaped,
    // the ampersand would end the field and the plus would come back as a space.
    addTriumph(app, "100% in art & music, A+");

    service.restart();
    app.restart();
    app.signIn();
    app->tap("tutor1.tutor");
    EXPECT_EQ(app->text("attendance"), "98.2");
    // Typed in small letters above, and expected back in capitals.
    EXPECT_EQ(app->text("ambitions"), "FLY PLANES.");
    app->tap("tutortriumph");
    EXPECT_FALSE(app->shows("targettick1"));
    EXPECT_TRUE(app->shows("targettick20"));
    app->tap("addtolist");
    EXPECT_EQ(app->text("triumph1.triumphcomment"), "100% in art & music, A+");
    EXPECT_TRUE(app->text("triumph2.triumphcomment").startsWith("Silver"));
}

TEST_F(Journey, TheOverviewAndTheGradeRecordHoldTheSameGrades)
{
    app.signIn("DEV");
    app->tap("tutor1.tutor");
    app->tap("tutoroverview");
    // Typed in the overview here and read below as sum2 of the second subject. The other direction
    // follows, where target1 typed in the grade record is read as data1vii.
    app->type("data1vi", "MER");
    app->type("data15i", "5A");
    app->tap("saveprofile");
    app->tap("forwardbutton");
    app->tap("addtolist");
    app->type("subjectadd", "GREEK");
    app->type("classadd", "10GK");
    app->tap("subjectsubmit2");
    EXPECT_EQ(app->text("data3"), "GREEK");

    service.restart();
    app.restart();
    app.signIn("DEV");
    app->tap("subject2.subject");
    EXPECT_EQ(app->text("sum2"), "MER");
    EXPECT_EQ(app->text("target2"), "5A");
    app->type("target1", "A*");
    app->tap("saveprofile");
    app->tap("back");
    app->tap("tutor1.tutor");
    app->tap("tutoroverview");
    EXPECT_EQ(app->text("data1vii"), "A*");
}

} // namespace

void tourTutor(StudentApp &app)
{
    app->tap("tutor1.tutor");
    app->savePicture("tutor-menu");
    EXPECT_TRUE(app->text("housefeed").startsWith("Rowan House"));
    // Saves with nothing typed, so the record stays the same from walk to walk.
    app->tap("saveprofile");
    app->tap("interestingfacts");
    app->savePicture("tutor-fact");
    app->tap("factdone");

    app->tap("tutortriumph");
    app->savePicture("activities");
    app->tap("savesubjectprofile");
    app->tap("addtolist");
    tourTriumphs(app);
    app->tap("backtriumph");
    app->tap("backcurricular");

    app->tap("tutoroverview");
    app->savePicture("overview");
    EXPECT_EQ(app->text("data1"), "MATHS");
    app->tap("saveprofile");
    app->tap("addtolist");
    app->savePicture("overview-add");
    app->tap("subjectsubmit2");
    app->tap("poback");
    // On this screen the button leads back to the subject list, where every tour has to end.
    app->tap("logoutbutton");
}
