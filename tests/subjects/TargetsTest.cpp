/*
 * Tests a paged list of targets on a stepped clock, against a scripted service. Each test picks a
 * total with openWith, which arrives at the list and has page() answer its loads; it then taps
 * controls and compares the screen with the fields the service last received. Slots are named by
 * their place on the page, five to a page, so smarttarget2 is target 2 on the first page and
 * target 7 on the second. Endpoints that store something get their answers test by test, through
 * expect or through hold and release.
 */
#include "subjects/SubjectsArea.h"
#include "support/ScreenTest.h"

namespace {

struct TargetsTest : ScreenTest
{
    TargetsTest()
        : ScreenTest(addSubjectsScreens)
    {}

    /// Target 1 is long and set by a teacher; target 2 is achieved.
    void openWith(int targets)
    {
        total = targets;
        // This has to stand before arriveAt, because arriving loads the first page. The reply
        // reads the total through this at every load, so a test can change it later without
        // opening the list again.
        service.allow("/targetspeedy.php", [this](const Fields &asked) { return page(asked); });
        arriveAt(Frame::TargetHome);
    }

    HttpResult page(const Fields &asked) const
    {
        QStringList rows, setBy, achieved;
        for (int row = 0; row < 5; ++row) {
            // Positions count from 1 over the whole list. Only the first one asked for is read,
            // and the other four are taken to follow it: asked from 6, the rows are targets 6 to
            // 10. Five rows go out even past the total, so with a total of 6 the screen itself
            // must leave out 7 to 10.
            const int position = asked.at("targetnumber1").toInt() + row;
            rows << QString("%1/09/2026").arg(position)
                 << QString("Target %1@@@@@@@@@@ in full. ").arg(position).repeated(position == 1 ? 60 : 1);
            // The value other than 0 is what takes the delete button away from target 1.
            setBy << (position == 1 ? "41" : "0");
            achieved << (position == 2 ? "1" : "0");
        }
        // The order matters, as the reply is one flat list: five pairs of date and text, five
        // setters, five achieved flags and the total, 21 values in all.
        return listReply(rows << setBy << achieved << QString::number(total));
    }

    int total = 0;
};

TEST_F(TargetsTest, ALongSubjectNameStaysWholeOverItsSubtitle)
{
    for (const QString &subject : LongSubjects) {
        state().subjectfocus = subject;
        openWith(2);
        expectTitleWhole("targets", "targetsubjectname");
        // Only the first three letters go into the file name, so subjects that begin alike would
        // overwrite each other's picture.
        app.savePicture("targets-long-subject-" + subject.left(3));
    }
}

TEST_F(TargetsTest, PagesThroughTheList)
{
    openWith(6);
    app.savePicture("targets");
    // The ten @ signs in the reply stand for a comma and must be shown as one.
    EXPECT_EQ(app.text("smarttarget2.targetcomment"), "Target 2, in full. ");
    EXPECT_EQ(app.look("smarttarget2.targetbackground"), 2);
    EXPECT_FALSE(app.shows("smarttarget1.deletesubject"));

    app.tap("forwardbutton2");
    EXPECT_EQ(service.last("/targetspeedy.php"), withPositions(aboutMaths(), "targetnumber", 6, 5));
    EXPECT_EQ(app.text("targetpage"), "Screen 2");
    EXPECT_FALSE(app.shows("smarttarget2"));
    EXPECT_FALSE(app.shows("forwardbutton2"));

    app.tap("crashed");
    // The page on screen was loaded with a total of 6 and so still offers the forward button. The
    // next load asks from 6 but is told there are only 5, which gives a page without targets in a
    // list that has some.
    total = 5;
    app.tap("forwardbutton2");
    EXPECT_FALSE(app.shows("smarttarget1") || app.shows("forwardbutton2"));
    EXPECT_FALSE(app.shows("emptyNotice")) << "The list has targets, on page 1";
    total = 6;

    // Freezing keeps the slide from running to its end, so that the list can be caught still left
    // of the stage.
    app.tapAndFreeze("back2");
    app.advance(1600ms);
    EXPECT_LT(app.bounds("targets").x(), 0) << "An earlier page comes in from the left";
    app.settle();
    service.hold("/retrieverecordg.php");
    app.tap("back2");
    EXPECT_EQ(app.frame(), Frame::SubjectHome);
}

TEST_F(TargetsTest, AnEmptyListSaysSoAndTheTutorGroupGoesBackToItsOwnMenu)
{
    // This subject alone changes where the back button leads: any other case here goes to
    // SubjectHome.
    state().subjectfocus = "TUTOR";
    openWith(0);
    app.savePicture("targets-empty");
    EXPECT_TRUE(app.shows("emptyNotice"));
    EXPECT_FALSE(app.shows("smarttarget1"));
    app.tap("back2");
    EXPECT_EQ(app.frame(), Frame::TutorHome);
}

TEST_F(TargetsTest, ATickStaysOnlyIfItWasStored)
{
    openWith(10);
    app.tap("forwardbutton2");
    // The first element names its type so that the braces after it can be read as pairs too. The
    // accepted answer comes last because the failures must each leave the look at 1 for the next
    // round to start from.
    for (const auto &[answer, look] : {std::pair{networkFailure(), 1}, {refused(), 1}, {accepted(), 2}}) {
        service.hold("/targetachievedornot.php");
        app.tap("smarttarget3.targettick");
        // The answer is still held, so this sees the tick shown ahead of it; only the release
        // decides whether it stays.
        EXPECT_EQ(app.look("smarttarget3.targetbackground"), 2);
        EXPECT_EQ(service.last("/targetachievedornot.php"),
                  aboutMaths({{"targetachieved", "8"}, {"targetvalue", "1"}}));
        service.release("/targetachievedornot.php", answer);
        app.settle();
        EXPECT_EQ(app.look("smarttarget3.targetbackground"), look);
        if (look == 1)
            closePanel(ErrorPanel::AddTarget);
    }
}

TEST_F(TargetsTest, DeletingAsksFirstAndReturnsToPageOne)
{
    openWith(10);
    app.tap("forwardbutton2");
    app.tap("smarttarget2.deletesubject");
    app.savePicture("targets-delete");
    EXPECT_EQ(app.text("targetdeletemessage.targetdate"), "7/09/2026");
    // No answer for the delete endpoint has been set up yet, and the same slot is tapped again
    // below, so declining must leave the target in place.
    app.tap("nobutton");

    app.tap("smarttarget2.deletesubject");
    service.expect("/targetdelete.php", accepted());
    app.tap("yesbutton");
    EXPECT_EQ(service.last("/targetdelete.php"), aboutMaths({{"delnumber", "7"}}));
    EXPECT_EQ(app.text("targetpage"), "Screen 1");
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(TargetsTest, AnEmptyTextCancelsAndAFailedAddGivesTheTextBack)
{
    openWith(1);
    app.tap("addsubject");
    app.tap("addtarget.savesubject");
    EXPECT_FALSE(app.isDimmed());

    app.tap("addsubject");
    app.type("addtarget.targetcomment", "Revise, A+");
    app.savePicture("targets-add");
    service.expect("/targetadd.php", networkFailure());
    app.tap("addtarget.savesubject");
    app.tap("errorconnectionmessage7.okbutton");
    service.expect("/targetadd.php", accepted());
    app.tap("addtarget.savesubject");
    // The text went through two changes on its way: the comma became ten @ signs and the plus
    // became %2B. It was typed once, before the failed attempt, so this also proves that the form
    // kept it.
    EXPECT_EQ(service.last("/targetadd.php"), aboutMaths({{"targetnumber", "Revise@@@@@@@@@@ A%2B"}}));
    // This counts every load since the test began, the one on opening included.
    EXPECT_EQ(service.count("/targetspeedy.php"), 3);
}

TEST_F(TargetsTest, WhatWasNotKeptSaysSoAndIsGivenBack)
{
    openWith(10);
    app.tap("forwardbutton2");
    app.tap("addsubject");
    app.type("addtarget.targetcomment", "Revise every week");
    expectEachNotKept(
        "/targetadd.php", ErrorPanel::AddTarget, "Not saved", [this] { app.tap("addtarget.savesubject"); },
        [this] {
            EXPECT_EQ(app.text("addtarget.targetcomment"), "Revise every week");
            EXPECT_TRUE(app.canTap("addtarget.savesubject"));
        },
        "target-add-turned-down");
    service.expect("/targetadd.php", accepted());
    app.tap("addtarget.savesubject");
    EXPECT_TRUE(app.canTap("addsubject"));

    for (const HttpResult &answer : notKept()) {
        service.hold("/targetachievedornot.php");
        // Nothing has paged since the add, so a stored add leaves the list on page 2 and this is
        // target 8. A stored delete, at the end, goes back to page 1.
        app.tap("smarttarget3.targettick");
        EXPECT_EQ(app.look("smarttarget3.targetbackground"), 2);
        service.release("/targetachievedornot.php", answer);
        app.settle();
        EXPECT_EQ(app.look("smarttarget3.targetbackground"), 1);
        EXPECT_EQ(panelTitle(ErrorPanel::AddTarget), titleAfter(answer, "Not saved"));
        closePanel(ErrorPanel::AddTarget);
    }

    expectEachNotKept(
        "/targetdelete.php", ErrorPanel::AddTarget, "Not deleted",
        [this] {
            app.tap("smarttarget2.deletesubject");
            app.tap("yesbutton");
        },
        [this] {
            EXPECT_EQ(app.text("smarttarget2.targetcomment"), "Target 7, in full. ");
            EXPECT_EQ(app.text("targetpage"), "Screen 2");
            EXPECT_TRUE(app.canTap("smarttarget2.deletesubject") && app.canTap("back2"));
            EXPECT_FALSE(app.isDimmed());
        },
        "target-delete-turned-down");
    app.tap("smarttarget2.deletesubject");
    service.expect("/targetdelete.php", accepted());
    app.tap("yesbutton");
    EXPECT_EQ(app.text("targetpage"), "Screen 1");
}

TEST_F(TargetsTest, RecoveryPutsTheViewerAwayAndStartsOnPageOne)
{
    openWith(6);
    app.tap("smarttarget1.targetenlarge");
    app.savePicture("targets-viewer");
    EXPECT_EQ(app.text("targetviewer.targetcomment"), app.text("smarttarget1.targetcomment"));
    app.tap("targetviewer.savesubject");

    app.tap("forwardbutton2");
    // On the second page this slot holds target 6, and the viewer is left open for the recovery to
    // close.
    app.tap("smarttarget1.targetenlarge");
    app.tap("crashed");
    EXPECT_FALSE(app.shows("targetviewer"));
    EXPECT_EQ(app.text("targetpage"), "Screen 1");
    EXPECT_TRUE(app.canTap("addsubject"));
}

TEST_F(TargetsTest, RecoveryDuringASlideStartsAfreshWithoutTheSlidesNextStep)
{
    // Eleven targets make three pages, 1 to 5, 6 to 10 and 11, so the first round starts from a
    // page with neighbours on both sides. Its recovery leaves page 1, from where the second round
    // taps back.
    openWith(11);
    app.tap("forwardbutton2");
    // Away to the third page, which would load it; back from the first, which would leave for the menu.
    for (const char *move : {"forwardbutton2", "back2"}) {
        SCOPED_TRACE(move);
        app.tapAndFreeze(move);
        app.advance(500ms);
        // Counted in mid-slide, just before the recovery, so that a load by the interrupted slide
        // would show as one too many.
        const int loads = service.count("/targetspeedy.php");
        service.hold("/targetspeedy.php");
        app.tapAndFreeze("crashed");
        app.advance(1500ms);
        EXPECT_EQ(service.count("/targetspeedy.php"), loads + 1) << "One load, of the first page";
        EXPECT_EQ(app.frame(), Frame::TargetHome);

        const Fields asked = service.last("/targetspeedy.php");
        EXPECT_EQ(asked, withPositions(aboutMaths(), "targetnumber", 1, 5));
        // The reply is built from the fields that were really asked for, so a wrong request would
        // also bring the wrong rows.
        service.release("/targetspeedy.php", page(asked));
        app.settle();
        EXPECT_EQ(app.text("targetpage"), "Screen 1");
        EXPECT_TRUE(app.canTap("addsubject"));
    }
}

} // namespace
