/*
 * Walks through the pages of the subject list, its rows and the buttons around it, and checks
 * where each tap leads. openWith() sets the number of subjects and arrives at page one, so a test
 * prepares names and classes first. Held and odd replies show that the list stays usable when the
 * service answers badly or late.
 */
#include "SubjectListFixture.h"

#include <QQuickItem>

namespace {

using SubjectListTest = SubjectListFixture;

TEST_F(SubjectListTest, TheTutorGroupTakesTheFirstPlaceOfPageOne)
{
    // The tutor group takes position 0, so four subjects fill page one and a fifth opens page two.
    // Eleven subjects make twelve positions, hence pages of five, five and two.
    const std::pair<int, QStringList> cases[] = {
        {0, {"T"}},
        {4, {"T2345"}},
        {5, {"T2345", "1"}},
        {9, {"T2345", "12345"}},
        {11, {"T2345", "12345", "12"}},
    };
    for (const auto &[subjects, pages] : cases) {
        openWith(subjects);
        QStringList seen{rows()};
        // The limit of five pages makes a forward button that never goes away fail the comparison
        // instead of looping for ever.
        while (app.shows("forwardbutton") && seen.size() < 5) {
            app.tap("forwardbutton");
            seen << rows();
        }
        EXPECT_EQ(seen, pages) << subjects << " subjects";
    }
    EXPECT_EQ(service.last(List),
              withPositions({{"userid", "7"}, {"yeargroup", "10"}}, "subjectnumber", 10, 5));
    EXPECT_EQ(app.text("pagenumber"), "Screen 3");
    EXPECT_EQ(app.text("subject2.subjectname"), "SUBJECTK");
}

TEST_F(SubjectListTest, BackTurnsAPageAndOnPageOneOffersToSignOut)
{
    openWith(6);
    app.tap("forwardbutton");
    // On page two this button turns back a page; only on page one does it ask about signing out.
    app.tapAndFreeze("logoutbutton");
    EXPECT_EQ(app.text("pagenumber"), "Screen 1");
    app.advance(1600ms);
    EXPECT_LT(app.bounds("subject5").x(), 0) << "An earlier page comes in from the left";
    app.settle();

    app.tap("logoutbutton");
    app.tap("logoutmessage.nobutton");
    expectListUsable();
    app.tap("logoutbutton");
    app.tap("logoutmessage.yesbutton");
    EXPECT_EQ(app.frame(), Frame::SignIn);
    EXPECT_EQ(state().user.editableloginpassword, "");
}

TEST_F(SubjectListTest, RecoveryPutsAwayAConfirmationThatIsStillComingIn)
{
    openWith(3);
    app.tapAndFreeze("logoutbutton");
    app.advance(300ms);
    app.tap("crashed");
    EXPECT_FALSE(app.shows("logoutmessage"));
    expectListUsable();
}

TEST_F(SubjectListTest, ARowPutsItsSubjectInFocusOrAsksForItsClass)
{
    names[1] = "ENVIRONMENTALANDLANDBASEDSCIENCES";
    names[4] = "";
    // Positions 0 and 2 have no usable class, so their rows open the edit form. "0" means no class
    // for the tutor group only: position 3 opens its subject with class "0".
    classes = {{0, "0"}, {2, ""}, {3, "0"}};
    openWith(4);
    app.savePicture("subjects-long-name");
    // A long name goes on to a second line rather than shrinking out of reading.
    EXPECT_EQ(app.text("subject2.subjectname"), "ENVIRONMENTALANDLANDBASEDSCIENCES");
    EXPECT_FALSE(app.isCut("subject2.subjectname"));
    EXPECT_GE(app.find("subject2.subjectname")->property("fontInfo").toMap().value("pixelSize").toInt(), 18);
    for (const auto &[row, name] : {std::pair{"tutor", "TUTOR"}, {"subject3.subject", "SUBJECTB"}}) {
        app.tap(row);
        EXPECT_EQ(app.text("subjectedit"), name);
        // Nothing was changed, so saving just closes the form for the next row.
        app.tap("savesubject");
    }
    for (const char *button : {"subject5.subject", "subject5.editsubject", "subject5.deletesubject"}) {
        app.tap(button);
        EXPECT_FALSE(app.isDimmed()) << "A row with no name does nothing";
    }

    service.hold("/retrieverecordg.php");
    app.tap("subject4.subject");
    EXPECT_EQ(app.frame(), Frame::SubjectHome);
    EXPECT_EQ(state().subjectfocus + ' ' + state().classfocus, "SUBJECTC 0");

    classes[0] = "10RB";
    // Set beforehand so that the last check proves that opening the tutor group clears it.
    state().returns.tutorbackpressvalue = true;
    openWith(0);
    app.tap("tutor");
    EXPECT_EQ(app.frame(), Frame::TutorHome);
    EXPECT_EQ(state().subjectfocus + ' ' + state().classfocus, "TUTOR 10RB");
    EXPECT_FALSE(state().returns.tutorbackpressvalue);
}

TEST_F(SubjectListTest, TheExtrasOpenTheirScreens)
{
    // Starts from another opener, so the check at the end shows that the homeworkrecord button set
    // its own.
    state().homeworkchoice = HomeworkOpener::HomeworkRecord;
    for (const auto &[button, frame] : {std::pair{"revisionschedule", Frame::RevisionSchedule},
                                        {"homeworkrecord", Frame::HomeworkList},
                                        {"importantdates", Frame::Timetable},
                                        {"rewards", Frame::Rewards}}) {
        openWith(0);
        app.tap(button);
        EXPECT_EQ(app.frame(), frame);
        EXPECT_TRUE(app.isDimmed());
    }
    EXPECT_EQ(state().homeworkchoice, HomeworkOpener::SubjectList);
}

TEST_F(SubjectListTest, OddRepliesLeaveAWayOn)
{
    service.expect(List, networkFailure());
    openWith(6);
    EXPECT_TRUE(app.isDimmed());

    // A full reply has eleven entries: five names, five classes and the total. With only two, ART
    // is not shown and the tutor group's row remains.
    service.expect(List, listReply({"TUTOR", "ART"}));
    app.tap("crashed");
    EXPECT_EQ(rows(), "T");
    // The total is larger than a 32-bit int can hold, yet page one must still fill.
    service.expect(List, listReply(QStringList(11, "99999999999")));
    app.tap("crashed");
    EXPECT_EQ(rows(), "T2345");

    // Recovery goes back to page one while the request for page two is unanswered.
    service.hold(List);
    app.tap("forwardbutton");
    app.tap("crashed");
    service.release(List, listReply(QStringList(11, "9")));
    app.settle();
    EXPECT_EQ(app.text("subject2.subjectname"), "SUBJECTA") << "The late page 2 must not fill page 1";
}

} // namespace
