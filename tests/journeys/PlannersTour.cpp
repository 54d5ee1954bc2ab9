/*
 * Paints the revision schedule and fills in the timetable, then checks both after a restart. The
 * tests also save once while the service is down, to show that the work stays on the screen and
 * that a second tap saves it. Colours are compared on the drawn screen, so the checks cover what
 * the student sees.
 */
#include "Tours.h"

namespace {

/// Whether a cell of the schedule has the colour of a palette entry.
bool isPaintedLike(StudentApp &app, const QString &cell, const QString &entry)
{
    return app->colourAt(app->centre(cell)) == app->colourAt(app->centre(entry) - QPointF(0, 13));
}

/// Taps the save button while the service is down, and takes the connection error away.
void saveWhileTheServiceIsDown(LocalService &service, StudentApp &app, const QString &saveButton)
{
    // The steps run while the service is down, and it is up again on return, so the caller's next
    // save can succeed.
    service.restart([&] {
        app->tap(saveButton);
        EXPECT_TRUE(app->shows("errorconnectionmessage"));
        app->tap("errorconnectionmessage.okbutton");
    });
}

void tourSchedule(StudentApp &app)
{
    app->tap("revisionschedule");
    app->savePicture("schedule");
    app->tap("weekclip2");
    // The second pass paints the same cell with revsub16, the look of an unpainted cell in the
    // test below, so the tour leaves the cell blank.
    for (const char *entry : {"revsub3", "revsub16"}) {
        app->tap(entry);
        app->tap("point2");
        app->tap("saveprofile");
        EXPECT_FALSE(app->isDimmed());
    }
    app->tap("scheduleback");
}

void tourTimetable(StudentApp &app)
{
    app->tap("importantdates");
    app->savePicture("timetable");
    app->tap("weekclip2");
    app->tap("period1.periodmon");
    app->savePicture("timetable-editor");
    EXPECT_EQ(app->text("Subject"), "ENGLISH");
    app->tap("timetablemagnify.yesbutton");
    app->tap("settings1");
    app->savePicture("timetable-settings");
    app->tap("submitsettings");
    app->tap("savesubjectprofile");
    EXPECT_FALSE(app->isDimmed());
    app->tap("timetableback");
}

TEST_F(Journey, AllFourWeeksOfTheScheduleAreThereAfterARestart)
{
    app.signIn();
    app->tap("revisionschedule");
    for (const QString week : {"1", "2", "3", "4"}) {
        app->tap("weekclip" + week);
        app->tap("revsub" + week);
        // The drag ends on point2b, and the check after the restart expects the next cell,
        // point2c, to be blank still.
        app->drag({app->centre("point2"), app->centre("point2b")});
        app->tap("saveprofile");
    }
    // The loop has left week 4 on show, so point3 is painted in that week.
    app->tap("revsub5");
    app->tap("point3");
    saveWhileTheServiceIsDown(service, app, "saveprofile");
    EXPECT_TRUE(isPaintedLike(app, "point3", "revsub5")) << "A failed save keeps the paint on show";
    app->tap("saveprofile");
    EXPECT_FALSE(app->isDimmed());

    app.restart();
    app.signIn();
    app->tap("revisionschedule");
    for (const QString week : {"1", "2", "3", "4"}) {
        app->tap("weekclip" + week);
        EXPECT_TRUE(isPaintedLike(app, "point2", "revsub" + week)) << week;
        EXPECT_TRUE(isPaintedLike(app, "point2b", "revsub" + week)) << week;
        EXPECT_TRUE(isPaintedLike(app, "point2c", "revsub16")) << week;
    }
    // Must stay after the loop, which ends on week 4, where point3 was painted.
    EXPECT_TRUE(isPaintedLike(app, "point3", "revsub5"));
}

TEST_F(Journey, BothWeeksOfTheTimetableAndItsSettingsAreThereAfterARestart)
{
    app.signIn();
    app->tap("importantdates");
    app->tap("settings1");
    // The sixth period and the Sunday used below need these settings, so they are submitted before
    // the lessons are filled in.
    app->type("noperiods", "6");
    app->tap("weekend1");
    app->tap("submitsettings");
    for (const QString week : {"1", "2"}) {
        app->tap("weekclip" + week);
        app->tap("revsub" + week);
        // The first tap lays the picked subject in the cell. The next one, with nothing picked any
        // more, opens the editor for Sunday.
        app->tap("period6.periodmon");
        app->tap("period1.periodsun");
        app->type("Subject", "choir");
        app->type("Room", "hall" + week);
        app->tap("colour16");
        app->tap("timetablemagnify.yesbutton");
    }
    // One save covers both weeks. Week 2 is still on show, which is why HALL2 is expected next.
    saveWhileTheServiceIsDown(service, app, "savesubjectprofile");
    EXPECT_EQ(app->text("period1.periodsun.room"), "HALL2") << "A failed save keeps the lessons";
    app->tap("savesubjectprofile");
    EXPECT_FALSE(app->isDimmed());

    app.restart();
    app.signIn();
    app->tap("importantdates");
    // Without the saved settings neither cell would be there.
    EXPECT_TRUE(app->shows("period6.periodmon") && app->shows("period1.periodsun"));
    for (const auto &[week, filled] : {std::pair<QString, QString>{"1", "MATH"}, {"2", "ENGL"}}) {
        app->tap("weekclip" + week);
        // The cells show four letters: MATH for revsub1 in week 1, ENGL for revsub2 in week 2.
        EXPECT_EQ(app->text("period6.periodmon.subjectname"), filled);
        EXPECT_EQ(app->text("period1.periodsun.room"), "HALL" + week);
        EXPECT_EQ(app->look("period1.periodsun.backgroundcolour"), 16);
    }
}

} // namespace

void tourPlanners(StudentApp &app)
{
    tourSchedule(app);
    tourTimetable(app);
}
