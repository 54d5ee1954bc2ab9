#include "organiser/OrganiserArea.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

namespace {

struct DatesTest : ScreenTest
{
    DatesTest()
        : ScreenTest(addOrganiserScreens)
    {}

    /// The first event is long.
    void openWith(int total)
    {
        // The reply has eight date and event pairs whatever the total is, so the total alone tells
        // the screen how many rows are real. With a total of 11, the page that starts at 9 still
        // carries positions 9 to 16, and only three rows may show.
        service.allow("/dategetc.php", [total](const Fields &asked) {
            QStringList positions;
            for (int row = 0; row < 8; ++row) {
                const int position = asked.at("datenumber1").toInt() + row;
                positions << QString("%1/06/27").arg(position)
                          << QString("EVENT %1").arg(position).repeated(position == 1 ? 40 : 1);
            }
            return listReply(positions << QString::number(total));
        });
        arriveAt(Frame::ImportantDates);
    }

    // Joins the three stepper texts as day, month and year, so that one comparison covers a step
    // that disturbs a neighbouring field.
    QString formDate()
    {
        return app.text("dateday") + '/' + app.text("datemonth") + '/' + app.text("dateyear");
    }
};

TEST_F(DatesTest, PagesByEightAndDeletesByPosition)
{
    openWith(11);
    app.savePicture("dates-long");
    app.tap("importantdate1.deletedate");
    app.savePicture("dates-delete-long");
    app.tap("nobutton");
    app.tap("forwardbutton");
    // The second page starts at 9, and the request names eight positions from there although the
    // list ends at 11.
    EXPECT_EQ(service.last("/dategetc.php"), withPositions({{"userid", "7"}}, "datenumber", 9, 8));
    EXPECT_EQ(app.text("importantdate3.datedate"), "11/06/27");
    EXPECT_FALSE(app.shows("importantdate4") || app.shows("forwardbutton"));

    // The third row of the page that starts at 9 is position 9 + 2 = 11. The deletion has to send
    // that position, not the row's number.
    app.tap("importantdate3.deletedate");
    EXPECT_EQ(app.text("titletext"), "EVENT 11");
    service.expect("/datedelete.php", accepted());
    app.tap("yesbutton");
    EXPECT_EQ(service.last("/datedelete.php"), (Fields{{"userid", "7"}, {"datenumber", "11"}}));
    // Row 8 showing event 8 means the deletion led back to the first page, as the second page
    // would have only three rows.
    EXPECT_EQ(app.text("importantdate8.importantsubject"), "EVENT 8");
}

TEST_F(DatesTest, ALongEventWrapsAtTheBodysSizeAndItsDeletionShowsItWhole)
{
    openWith(2);
    const QQuickItem *event = app.find("importantdate1.importantsubject");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->property("fontInfo").toMap().value("pixelSize").toInt(), 18);
    EXPECT_EQ(event->property("lineCount").toInt(), 2);
    EXPECT_TRUE(app.bounds("importantdate1").contains(app.bounds("importantdate1.importantsubject")));
    // The half pixel allows for rounding where the wrapped event meets the date below it.
    EXPECT_LT(app.bounds("importantdate1.importantsubject").bottom(),
              app.bounds("importantdate1.datedate").top() + 0.5);

    app.tap("importantdate1.deletedate");
    EXPECT_EQ(app.text("titletext"), QString("EVENT 1").repeated(40));
    EXPECT_FALSE(app.isCut("titletext"));
}

TEST_F(DatesTest, GoesBackToTheMenuThatOpenedIt)
{
    for (const auto &[opener, menu] : {std::pair{DatesOpener::SubjectMenu, Frame::SubjectHome},
                                       {DatesOpener::TutorMenu, Frame::TutorHome}}) {
        // The opener is written into the shared state before the screen is reached, and it alone
        // decides which menu the way back leads to.
        state().importancedatesgoback = opener;
        openWith(0);
        app.savePicture("dates-empty");
        app.tap("dateback");
        EXPECT_EQ(app.frame(), menu);
    }
}

TEST_F(DatesTest, TheSteppersWrapAndTheFormOpensAfresh)
{
    openWith(0);
    app.tap("addtolist");
    // Each row goes on from the date the row before it left, so their order matters. The form
    // starts at 01/01/15, and a field that wraps carries nothing over: a month down from 01 gives
    // 12 in the same year, and 16 years down from 15 pass 00 to give 99.
    for (const auto &[button, taps, date] : {std::tuple{"daydown", 1, "31/01/15"},
                                             {"dayup", 1, "01/01/15"},
                                             {"dayup", 9, "10/01/15"},
                                             {"monthdown", 1, "10/12/15"},
                                             {"monthup", 2, "10/02/15"},
                                             {"yeardown", 16, "10/02/99"},
                                             {"yearup", 1, "10/02/00"}}) {
        for (int tap = 0; tap < taps; ++tap)
            app.tap(button);
        EXPECT_EQ(formDate(), date);
    }
    // Nothing was typed as the event here. Opening the form again must bring back the starting
    // date and not the 10/02/00 reached above.
    app.tap("submitdate");
    app.tap("addtolist");
    EXPECT_EQ(formDate(), "01/01/15");
}

TEST_F(DatesTest, EveryQuickTapOfAFingerStepsAndPagesOnce)
{
    for (const auto measure : {AppDriver::DoubleTaps::ThisMachine, AppDriver::DoubleTaps::Phone}) {
        SCOPED_TRACE(int(measure));
        openWith(30);
        app.measureDoubleTapsAs(measure);
        app.usePointer(AppDriver::Pointer::Finger);
        app.tap("addtolist");
        // From 01/01/15, three days up and one down give 03, two months up give 03 and one year up
        // gives 16. A quick tap that was swallowed or counted twice would change the date.
        for (const char *arrow : {"dayup", "dayup", "dayup", "daydown", "monthup", "monthup", "yearup"})
            app.tap(arrow);
        EXPECT_EQ(formDate(), "03/03/16");
        app.tap("submitdate");

        // Pages start at 1, 9, 17 and 25, so three quick taps must reach 25. Positions 25 to 30
        // are the last, which is why the arrow then goes.
        for (int page = 2; page <= 4; ++page)
            app.tap("forwardbutton");
        EXPECT_EQ(service.last("/dategetc.php").at("datenumber1"), "25");
        EXPECT_FALSE(app.shows("forwardbutton"));
        // The next round opens the screen with the mouse again, as the first did.
        app.usePointer(AppDriver::Pointer::Mouse);
    }
}

TEST_F(DatesTest, AFailedAddGivesTheFormBackAndRecoveryFromARefusalEmptiesIt)
{
    openWith(1);
    app.tap("addtolist");
    app.type("dateview.importantsubject", "Mock, day");
    app.tap("daydown");
    app.tap("monthup");
    service.expect("/datenew.php", networkFailure());
    app.tap("submitdate");
    app.tap("errorconnectionmessage4.okbutton");
    service.expect("/datenew.php", refused());
    // Nothing is typed again before this second try, so the fields checked below also show that
    // the form came back whole after the failure. The event goes out in capitals without its
    // comma, and the date goes out twice, day first and year first.
    app.tap("submitdate");
    EXPECT_EQ(
        service.last("/datenew.php"),
        (Fields{{"userid", "7"}, {"dateevent", "MOCK DAY"}, {"dated", "31/02/15"}, {"dated2", "15/02/31"}}));
    EXPECT_TRUE(app.isDimmed());

    app.tap("crashed");
    app.tap("addtolist");
    EXPECT_EQ(app.text("dateview.importantsubject"), "");
}

} // namespace
