/*
 * Pages through a list of triumphs, five to a page, and checks viewing, adding and deleting on it.
 * The scripted load answers from the position asked for, with dates that carry the position, so a
 * date tells which page is on show. An add loads the same page again, while a delete or a recovery
 * goes back to page one.
 */
#include "support/ScreenTest.h"
#include "tutor/TutorArea.h"

namespace {

const QByteArray Load = "/triumphauthorc.php";

struct TriumphsTest : ScreenTest
{
    TriumphsTest()
        : ScreenTest(addTutorScreens)
    {}

    /// Triumph 1 is long, and triumph 3 has no text.
    void openWith(const QString &total)
    {
        // The reply holds a date and a text for each of five positions, with the total last.
        // Positions past the total are filled too, so hiding them is left to the screen.
        service.allow(Load, [total](const Fields &asked) {
            QStringList reply;
            const int first = asked.at("targetnumber1").toInt();
            for (int position = first; position < first + 5; ++position) {
                // Gives 60 copies for position 1, none for 3, which makes its text empty, and one
                // for any other.
                const int repeats = position == 1 ? 60 : int(position != 3);
                // The run of @ signs stands for a comma in what is sent and received: the viewer
                // shows "Won race 6, just. ", and an added comma goes out as the same run.
                reply << QString("%1/10/2026").arg(position)
                      << QString("Won race %1@@@@@@@@@@ just. ").arg(position).repeated(repeats);
            }
            return listReply(reply << total);
        });
        arriveAt(Frame::TriumphHome);
    }
};

TEST_F(TriumphsTest, PagesBothWaysAndRecoversOnPageOne)
{
    openWith("6");
    app.savePicture("triumphs");
    // Five of the six are on page one, so page two holds number 6 alone and has no arrow.
    app.tap("forwardbutton2");
    EXPECT_EQ(service.last(Load), withPositions({{"userid", "7"}}, "targetnumber", 6, 5));
    EXPECT_EQ(app.text("targetpage"), "Screen 2");
    EXPECT_FALSE(app.shows("triumph2"));
    EXPECT_FALSE(app.shows("forwardbutton2"));

    app.tapAndFreeze("backtriumph");
    app.advance(1600ms);
    EXPECT_LT(app.bounds("triumphs").x(), 0);
    app.settle();

    app.tap("forwardbutton2");
    app.tap("triumph1.targetenlarge");
    EXPECT_EQ(app.text("triumphviewer.targetcomment"), "Won race 6, just. ");
    app.tap("crashed");
    EXPECT_FALSE(app.shows("triumphviewer"));
    EXPECT_EQ(app.text("triumph1.triumphcreated"), "1/10/2026");
}

TEST_F(TriumphsTest, WithoutATotalTheListIsEmptyAndAnEmptyFormCancels)
{
    openWith("");
    app.savePicture("triumphs-empty");
    EXPECT_TRUE(app.shows("emptyNotice"));
    EXPECT_FALSE(app.shows("triumph1"));
    app.tap("addsubject");
    // No reply is set for an add here; the empty form just closes and leaves the list usable.
    app.tap("addtriumph.savesubject");
    EXPECT_TRUE(app.canTap("addsubject"));
}

TEST_F(TriumphsTest, AFailedAddGivesTheTextBackAndAnAddStaysOnItsPage)
{
    openWith("6");
    app.tap("forwardbutton2");
    app.tap("addsubject");
    app.type("addtriumph.triumphcomment", "Grade 5, piano");
    service.expect("/triumphadd.php", networkFailure());
    app.tap("addtriumph.savesubject");
    app.tap("errorconnectionmessage6.okbutton");
    service.expect("/triumphadd.php", accepted());
    app.tap("addtriumph.savesubject");
    EXPECT_EQ(service.last("/triumphadd.php"),
              (Fields{{"userid", "7"}, {"targetnumber", "Grade 5@@@@@@@@@@ piano"}}));
    // One load each for page one, page two and the accepted add; the failed add causes none.
    EXPECT_EQ(service.count(Load), 3);
    EXPECT_EQ(app.text("triumph1.triumphcreated"), "6/10/2026");
}

TEST_F(TriumphsTest, DeletesByListPositionAndReturnsToPageOne)
{
    openWith("10");
    // Triumph 3 has no text, so its delete button opens no question.
    app.tap("triumph3.deletesubject");
    EXPECT_FALSE(app.isDimmed());

    app.tap("forwardbutton2");
    app.tap("triumph2.deletesubject");
    // Page two starts at 6, so its second row is number 7 in the whole list, and that is the
    // number to delete.
    EXPECT_EQ(app.text("triumphdeletemessage.targetnumber"), "7");
    service.expect("/triumphdelete.php", accepted());
    app.tap("yesbutton");
    EXPECT_EQ(service.last("/triumphdelete.php"), (Fields{{"userid", "7"}, {"delnumber", "7"}}));
    EXPECT_EQ(app.text("targetpage"), "Screen 1");
    EXPECT_EQ(app.text("triumph2.triumphcreated"), "2/10/2026");
}

} // namespace
