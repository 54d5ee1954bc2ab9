/*
 * Drives the timetable screen through taps and typing, and checks the cells, the editor and the
 * form that is saved. stored() builds the reply that openWith() scripts and remembers.
 * savedChanges() then saves and compares the posted form with that reply, so a test names just the
 * fields that it expects to differ. Loading and saving number the lessons alike: down a day's six
 * periods, then on through the days, then into the second week.
 */
#include "support/ScreenTest.h"
#include "timetable/TimetableArea.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

namespace {

const QByteArray Load = "/timetablegetb.php";
const QByteArray Save = "/timetablesave.php";

// The order counts, as a lesson's number follows from it: Wednesday's period 4 in the first week
// is 2 * 6 + 4 = 16.
const QStringList Days{"mon", "tues", "wed", "thurs", "fri", "sat", "sun"};

/// Lesson N is "L<N>LONGER" in room "R<N>", and the colours run round from 1 to 16.
QStringList stored(const QStringList &settings = {"2", "6", "1"})
{
    QStringList subjects, rooms, colours, palette;
    for (int number = 1; number <= 84; ++number) {
        subjects << QString("L%1LONGER").arg(number);
        rooms << QString("R%1").arg(number);
        colours << QString::number((number - 1) % 16 + 1);
    }
    for (int number = 1; number <= 15; ++number)
        palette << QString("SUBJECT %1").arg(number);
    // The places are settings 0 to 2, subjects 3 to 86, rooms 87 to 170, colours 171 to 254,
    // palette 255 to 269 and the closing "15" at 270, which makes 271. The tests change single
    // places by these numbers.
    return settings + subjects + rooms + colours + palette << "15";
}

struct TimetableTest : ScreenTest
{
    TimetableTest()
        : ScreenTest(addTimetableScreens)
    {}

    void openWith(const QStringList &positions = stored())
    {
        // Kept as the base for savedChanges(), so a test that loads other positions later by
        // itself is still compared with these.
        m_loaded = positions;
        service.expect(Load, listReply(positions));
        arriveAt(Frame::Timetable);
    }

    /// The subject, the room and the look.
    QStringList shown(const QString &cell)
    {
        return {app.text(cell + ".subjectname"), app.text(cell + ".room"),
                QString::number(app.look(cell + ".backgroundcolour"))};
    }

    QList<int> highlights()
    {
        // All the marked colours are listed, so a test also notices when a new choice leaves the
        // old one marked.
        QList<int> on;
        for (int code = 1; code <= 16; ++code) {
            if (app.look("colourh" + QString::number(code)) == 2)
                on << code;
        }
        return on;
    }

    /// Saves, and returns the fields that differ from what was loaded.
    Fields savedChanges()
    {
        service.expect(Save, accepted());
        app.tap("savesubjectprofile");
        Fields loaded{
            {"userid", "7"}, {"weeks", m_loaded[0]}, {"lessons", m_loaded[1]}, {"weekend", m_loaded[2]}};
        for (int index = 0; index < 84; ++index) {
            // Index 63 gives week 63 / 42 + 1 = 2, period 63 % 6 + 1 = 4 and day 63 % 42 / 6 = 3,
            // so "week2p4thurs", with its colour in "colour64".
            const QString field =
                QString("week%1p%2").arg(index / 42 + 1).arg(index % 6 + 1) + Days[index % 42 / 6];
            loaded[field] = m_loaded[3 + index];
            loaded[field + "room"] = m_loaded[87 + index];
            loaded["colour" + QString::number(index + 1)] = m_loaded[171 + index];
        }
        Fields changes = service.last(Save);
        // The student, three settings and three fields for each of 84 lessons: 4 + 252 = 256. As
        // at() throws for a name that was not loaded, the count also shows that no field is
        // missing.
        EXPECT_EQ(changes.size(), 256);
        std::erase_if(changes, [&](const auto &field) { return loaded.at(field.first) == field.second; });
        return changes;
    }

    void submitSettings(const QString &weeks, const QString &periods, const QString &weekendToggle)
    {
        app.tap("settings1");
        app.type("noweeks", weeks);
        app.type("noperiods", periods);
        app.tap(weekendToggle);
        app.tap("submitsettings");
    }

private:
    QStringList m_loaded;
};

TEST_F(TimetableTest, ShowsEachWeekAndSavesEveryLessonAsItCame)
{
    QStringList positions = stored();
    // Places 3 and 87 are the subject and the room of lesson 1. Places 172 and 173 are the colours
    // of lessons 2 and 3, one beyond the sixteen and one empty.
    positions[3] = "WWWWW";
    positions[87] = "SPORTSHALL";
    positions[172] = "17";
    positions[173] = "";
    openWith(positions);
    app.savePicture("timetable-long-texts");
    EXPECT_EQ(service.last(Load), (Fields{{"userid", "7"}, {"yeargroup", "10"}}));
    EXPECT_EQ(shown("period4.periodwed"), (QStringList{"L16L", "R16", "16"}));
    // The colour 17 is shown as look 1, yet the save at the end must send 17 back, as it must the
    // empty one.
    EXPECT_EQ(shown("period2.periodmon"), (QStringList{"L2LO", "R2", "1"}));

    app.tapAndFreeze("weekclip1");
    EXPECT_FALSE(app.isDimmed());
    app.tap("weekclip2");
    EXPECT_EQ(app.look("weekclip2"), 2);
    // Lesson 51 is 42 + 6 + 3, and its colour is 50 % 16 + 1 = 3.
    EXPECT_EQ(shown("period3.periodtues"), (QStringList{"L51L", "R51", "3"}));
    EXPECT_EQ(savedChanges(), Fields{});
}

/// Whether a text that fits its box by shrinking would fit it one size larger too.
bool fitsOneSizeLarger(QQmlEngine &engine, const QQuickItem &text)
{
    // The probe gets the text's width and wrapping but no shrinking of its own, so its content
    // size tells what the larger font would really need.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { textFormat: Text.PlainText }", QUrl("qrc:/Probe.qml"));
    const std::unique_ptr<QObject> probe(component.create());
    QFont font = text.property("font").value<QFont>();
    // fontInfo tells the size in use after shrinking, while font keeps the size that was asked
    // for.
    font.setPixelSize(text.property("fontInfo").toMap().value("pixelSize").toInt() + 1);
    for (const char *name : {"width", "text", "wrapMode", "lineHeight"})
        probe->setProperty(name, text.property(name));
    probe->setProperty("font", font);
    return probe->property("contentWidth").toReal() <= text.width() &&
           probe->property("contentHeight").toReal() <= text.height();
}

TEST_F(TimetableTest, ARoomShowsWholeInItsOwnLessonAsLargeAsFitsBrokenBetweenWords)
{
    // In words that each fit a line, or in one that cannot.
    const QStringList rooms{"SCIENCE BLOCK NORTH WING ROOM 12",
                            "THE LIBRARY ON THE SECOND FLOOR OF THE OLD BUILDING", "ROOM 4B",
                            "SPORTSHALLANDGYMNASIUMWESTSIDE", "GYM"};
    const QList<bool> inWords{true, true, true, false, true};
    QStringList positions = stored({"2", "6", "1"});
    // Lessons 1 to 5 are Monday's first five periods, so room N is looked for in period N below.
    for (int lesson = 0; lesson < rooms.size(); ++lesson)
        positions[87 + lesson] = rooms[lesson];
    for (const QSize window : {QSize(480, 800), QSize(320, 533)}) {
        app.window().resize(window);
        // The resize must reach the stage before anything on it is measured.
        QCoreApplication::processEvents();
        for (const char *weekend : {"1", "0"}) {
            SCOPED_TRACE(testing::Message() << window.width() << " wide, weekend " << weekend);
            positions[2] = weekend;
            openWith(positions);
            app.savePicture(QString("timetable-long-rooms-%1-%2").arg(window.width()).arg(weekend));
            for (int period = 1; period <= rooms.size(); ++period) {
                const QString cell = QString("period%1.periodmon").arg(period);
                const QQuickItem *room = app.find(cell + ".room");
                ASSERT_TRUE(room);
                SCOPED_TRACE(rooms[period - 1].toStdString());
                EXPECT_EQ(room->property("text").toString(), rooms[period - 1]);
                EXPECT_FALSE(app.isCut(cell + ".room"));
                EXPECT_LE(room->property("contentWidth").toReal(), room->width());
                EXPECT_LE(room->property("contentHeight").toReal(), room->height());
                EXPECT_TRUE(app.bounds(cell).contains(app.bounds(cell + ".room")));
                const int largest = room->property("font").value<QFont>().pixelSize();
                // A room already at its full size has no reason to grow, so the probe is asked
                // only about a shrunken one.
                if (room->property("fontInfo").toMap().value("pixelSize").toInt() < largest) {
                    EXPECT_FALSE(fitsOneSizeLarger(*qmlEngine(room), *room));
                }
                if (inWords[period - 1]) {
                    // Every word stands on one line.
                    QFont font = room->property("font").value<QFont>();
                    // Words are measured at the size in use, as the full size could make a word
                    // seem too wide.
                    font.setPixelSize(room->property("fontInfo").toMap().value("pixelSize").toInt());
                    for (const QString &word : rooms[period - 1].split(' '))
                        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(word), room->width())
                            << word.toStdString();
                }
            }
        }
    }
}

TEST_F(TimetableTest, ALessonIsOneColourFromSideToSideOnAStageShownSmaller)
{
    // This is about 0.92 of 480 by 800, a scale at which the edges of tiles can fall between whole
    // pixels.
    app.window().resize(442, 736);
    QCoreApplication::processEvents();
    openWith();
    // Across the foot of each lesson of a column, under its texts: no seam of what lies beneath.
    for (int period = 1; period <= 6; ++period) {
        const QString cell = QString("period%1.periodwed").arg(period);
        const QRectF tile = app.bounds(cell);
        // The point lies 4 above the tile's foot, the same height as the row scanned below, in
        // steps of half a unit to catch a thin seam.
        const QColor colour = app.colourAt(tile.center() + QPointF(0, tile.height() / 2 - 4));
        for (qreal x = tile.left() + 6; x <= tile.right() - 6; x += 0.5)
            EXPECT_EQ(app.colourAt({x, tile.bottom() - 4}), colour) << cell << " at " << x;
    }
}

TEST_F(TimetableTest, EveryLayoutShowsItsCellsOnTheStageWithoutOverlap)
{
    for (int periods = 3; periods <= 6; ++periods) {
        for (const int days : {5, 7}) {
            openWith(stored({"2", QString::number(periods), days == 7 ? "1" : "0"}));
            app.savePicture(QString("timetable-%1-by-%2").arg(periods).arg(days));
            QList<QRectF> cells;
            for (int period = 1; period <= 6; ++period) {
                for (int day = 0; day < 7; ++day) {
                    const QString cell = QString("period%1.period%2").arg(period).arg(Days[day]);
                    // A cell must take a tap exactly when its period and day belong to the layout;
                    // with 3 periods and 5 days that is 15 of the 42.
                    ASSERT_EQ(app.canTap(cell), period <= periods && day < days) << cell;
                    if (app.shows(cell))
                        cells << app.bounds(cell);
                }
            }
            for (const QRectF &cell : cells) {
                EXPECT_TRUE(QRectF(0, 0, 480, 600).contains(cell));
                // Each cell intersects itself, so a count of 1 means that it meets no other.
                EXPECT_EQ(
                    std::ranges::count_if(cells, [&](const QRectF &other) { return cell.intersects(other); }),
                    1);
            }
        }
    }
}

TEST_F(TimetableTest, TheEditorChangesTheTappedLessonOfTheWeekOnShow)
{
    openWith();
    app.tap("weekclip2");
    app.tap("period4.periodthurs");
    app.savePicture("timetable-editor-long");
    // Thursday's period 4 in week B is lesson 42 + 3 * 6 + 4 = 64, with the colour 63 % 16 + 1 =
    // 16.
    EXPECT_EQ(app.text("titlemagnify"), "THURS Period 4: Week B");
    EXPECT_EQ(app.text("Subject"), "L64LONGER");
    EXPECT_EQ(highlights(), QList{16});
    app.type("Subject", "drama 2");
    app.type("Room", "b-12");
    app.tap("colour7");
    app.tap("colour14");
    EXPECT_EQ(highlights(), QList{14});
    app.tap("yesbutton");
    // The typed "drama 2" is kept as "DRAMA" and "b-12" as "B12", and the tile shows the subject's
    // first four letters.
    EXPECT_EQ(shown("period4.periodthurs"), (QStringList{"DRAM", "B12", "14"}));

    app.tap("weekclip1");
    app.tap("period2.periodmon");
    EXPECT_EQ(highlights(), QList{2});
    // Confirming the editor without an edit must add nothing to the saved changes, which hold
    // lesson 64 alone.
    app.tap("yesbutton");
    EXPECT_EQ(savedChanges(),
              (Fields{{"week2p4thurs", "DRAMA"}, {"week2p4thursroom", "B12"}, {"colour64", "14"}}));
}

TEST_F(TimetableTest, TheLastPickFillsOneLessonAndOutlastsAWeekSwitch)
{
    openWith();
    app.tap("revsub3");
    app.tap("revsub15");
    app.tap("weekclip2");
    app.tap("period2.periodwed");
    // The second pick replaces the first. Entry 15 brings colour 16, one above its own number, and
    // the fill empties the lesson's room.
    EXPECT_EQ(shown("period2.periodwed"), (QStringList{"SUBJ", "", "16"}));
    EXPECT_EQ(savedChanges(),
              (Fields{{"week2p2wed", "SUBJECT 15"}, {"week2p2wedroom", ""}, {"colour56", "16"}}));

    // The pick was used up by the fill, so this tap opens the editor instead.
    app.tap("period3.periodwed");
    EXPECT_TRUE(app.shows("timetablemagnify"));
}

TEST_F(TimetableTest, NothingOnTheScreenShowsThatAPickIsPending)
{
    openWith();
    // The whole picture is compared, so a mark anywhere on the screen would be noticed.
    const QImage untouched = app.grab();
    for (const char *entry : {"revsub3", "revsub15"}) {
        app.tap(entry);
        EXPECT_EQ(app.grab(), untouched) << entry;
    }
    app.savePicture("timetable-pick");
    app.tap("period2.periodwed");
    EXPECT_EQ(shown("period2.periodwed"), (QStringList{"SUBJ", "", "16"}));
}

TEST_F(TimetableTest, EveryQuickTapOfAFingerFillsOrOpensItsOwnLesson)
{
    for (const auto measure : {AppDriver::DoubleTaps::ThisMachine, AppDriver::DoubleTaps::Phone}) {
        SCOPED_TRACE(int(measure));
        openWith();
        app.measureDoubleTapsAs(measure);
        app.usePointer(AppDriver::Pointer::Finger);
        app.tap("revsub1");
        app.tap("period1.periodmon");
        app.tap("revsub2");
        app.tap("period2.periodmon");
        // Both picks are used by now, so the third lesson must open in the editor with its own
        // subject. Were two quick taps taken as one double tap, a fill or this opening would be
        // lost.
        app.tap("period3.periodmon");
        EXPECT_EQ(shown("period1.periodmon"), (QStringList{"SUBJ", "", "2"}));
        EXPECT_EQ(shown("period2.periodmon"), (QStringList{"SUBJ", "", "3"}));
        EXPECT_EQ(app.text("Subject"), "L3LONGER");
        app.tap("timetablemagnify.yesbutton");
        // The next round opens the screen anew, and starts with the mouse as the first one did.
        app.usePointer(AppDriver::Pointer::Mouse);
    }
}

TEST_F(TimetableTest, AFillMarksAgainTheColourLastChosenInTheEditor)
{
    QStringList positions = stored();
    // Lesson 3 has no colour, so opening it shows which highlight was there before.
    positions[173] = "";
    openWith(positions);
    app.tap("period2.periodmon");
    app.tap("colour5");
    app.tap("yesbutton");

    // The tap on "crashed" loads the timetable again, so a second answer has to be ready.
    service.expect(Load, listReply(positions));
    app.tap("crashed");
    app.tap("revsub1");
    app.tap("period1.periodmon");
    app.tap("period3.periodmon");
    // The fill of period 1 uses colour 2, but the mark that remains is the 5 chosen in the editor
    // before the reload.
    EXPECT_EQ(highlights(), QList{5}) << "A lesson without a colour leaves the highlight as it was";
}

TEST_F(TimetableTest, SettingsHideLessonsWithoutLosingThem)
{
    openWith();
    app.tap("weekclip2");
    // Of "312" the box keeps 1 and of "745" it keeps 4, as the saved fields show. With one week
    // left, the screen goes from week B back to week A.
    submitSettings("312", "745", "weekend2");
    app.savePicture("timetable-one-week");
    EXPECT_FALSE(app.shows("weekclip1") || app.shows("period5") || app.shows("periodsat"));
    EXPECT_EQ(app.text("period1.periodmon.room"), "R1");
    // The changes name the settings alone, so the lessons now out of view are still sent with what
    // they held.
    EXPECT_EQ(savedChanges(), (Fields{{"weeks", "1"}, {"lessons", "4"}, {"weekend", "0"}}));

    app.tap("settings1");
    EXPECT_EQ(app.text("noperiods"), "4");
    EXPECT_EQ(app.look("weekend2"), 2);
    app.tap("submitsettings");

    submitSettings("", "", "weekend1");
    EXPECT_FALSE(app.shows("weekclip1") || app.shows("period5"))
        << "An empty setting leaves the layout alone";
    // Sunday's period 4 is lesson 6 * 6 + 4 = 40, back in view with the text it was loaded with.
    EXPECT_EQ(app.text("period4.periodsun.room"), "R40");
    // The empty settings are sent as they are, although the layout stays. The weekend is on again
    // as it was loaded, so it is not among the changes.
    EXPECT_EQ(savedChanges(), (Fields{{"weeks", ""}, {"lessons", ""}}));
}

TEST_F(TimetableTest, ASaveThatWasNotKeptSaysSoLosesNothingAndOnlyAStoredOneIsLogged)
{
    openWith();
    app.tap("revsub1");
    app.tap("period1.periodmon");

    // Debug messages go to standard error through the test program's message handler, where the
    // capture can count them.
    QLoggingCategory::setFilterRules("planner.debug=true");
    testing::internal::CaptureStderr();
    expectEachNotKept(
        Save, ErrorPanel::General, "Not saved", [this] { app.tap("savesubjectprofile"); },
        [this] {
            EXPECT_FALSE(app.isDimmed());
            EXPECT_TRUE(app.canTap("savesubjectprofile"));
        },
        "timetable-save-turned-down");
    EXPECT_EQ(savedChanges(),
              (Fields{{"week1p1mon", "SUBJECT 1"}, {"week1p1monroom", ""}, {"colour1", "2"}}));
    EXPECT_FALSE(app.isDimmed());
    // Five saves were sent, four of them not kept, and just the last one may leave this message.
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()).count("saved timetable"), 1);
    // The filter holds for the whole process, so it is cleared for the tests that follow.
    QLoggingCategory::setFilterRules({});
}

TEST_F(TimetableTest, ANewVisitStartsOnWeekAWithNoPick)
{
    openWith();
    app.tap("weekclip2");
    app.tap("revsub1");
    app.tap("timetableback");
    EXPECT_EQ(app.frame(), Frame::SubjectList);

    // A return to the screen loads again, which takes a new expected answer.
    openWith();
    EXPECT_TRUE(app.canTap("revsub1") && app.canTap("timetableback"));
    // Had the pick outlived the visit, this tap would fill the lesson and the editor would stay
    // shut.
    app.tap("period1.periodmon");
    EXPECT_EQ(app.text("titlemagnify"), "MON Period 1: Week A");
}

TEST_F(TimetableTest, RecoveryPutsASlidingEditorAwayAndAShortReplyIsIgnored)
{
    openWith();
    app.tapAndFreeze("period1.periodmon");
    // One position short of the 271. Such a reply leaves the lessons out of view and the screen
    // dimmed.
    service.expect(Load, listReply(stored().first(270)));
    app.tap("crashed");
    EXPECT_FALSE(app.shows("timetablemagnify") || app.shows("period1"));
    EXPECT_TRUE(app.isDimmed());

    // None of these settings is usable, yet the reply has its full length and must be shown. The
    // last cell takes a tap, so six periods and the weekend are on the screen.
    service.expect(Load, listReply(stored({"x", "99", "-1"})));
    app.tap("crashed");
    EXPECT_TRUE(app.canTap("period6.periodsun"));
}

} // namespace
