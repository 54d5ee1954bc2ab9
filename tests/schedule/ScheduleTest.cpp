/*
 * Plays the weekly schedule through its screen: a scripted reply fills the cells, taps and drags
 * paint them with the brush chosen in the palette, and a save sends them back. A cell holds a
 * text, and "1" is the plain one. Most tests open a week, paint, and compare the cells in the save
 * request with those expected, while pixel colours show what is drawn. Loads and saves dim the
 * screen until answered, so a test that holds a reply has to release it before it can go on.
 */
#include "schedule/ScheduleArea.h"
#include "support/ScreenTest.h"

#include <QQuickItem>

namespace {

const QByteArray Load = "/revisionscheduleb.php";
const QByteArray Save = "/revisionschedulesaveb.php";

const QColor Plain = Qt::white;
// The number in the name is the cell value drawn in that colour. Palette entries 1 to 14 paint the
// value one above their own number, so entry 1 gives Code2 and entry 3 gives Code4.
const QColor Code2{0xFF9E9E};
const QColor Code3{0xFFB866};
const QColor Code4{0xFFE066};
const QColor Code16{0xBFC46B};

/// The slots that do not hold "1".
using Cells = std::map<int, QString>;

QStringList weekOf(const Cells &cells, const QString &subjectCount = "15")
{
    // A full reply has 464 entries: 448 slots, 15 subject names and the subject count. Slots count
    // from 1 and the list from 0, so slot 448 is at index 447, and a slot outside 1 to 448 must
    // not be passed.
    QStringList positions(448, "1");
    for (const auto &[slot, value] : cells)
        positions[slot - 1] = value;
    positions << "MATHS"
              << "DESIGN AND TECHNOLOGY";
    for (int number = 3; number <= 15; ++number)
        positions << "SUBJECT" + QString::number(number);
    return positions << subjectCount;
}

struct ScheduleTest : ScreenTest
{
    ScheduleTest()
        : ScreenTest(addScheduleScreens)
    {}

    void openWith(const Cells &cells, const QString &subjectCount = "15")
    {
        service.expect(Load, listReply(weekOf(cells, subjectCount)));
        arriveAt(Frame::RevisionSchedule);
    }

    void release(const QByteArray &path, const HttpResult &answer)
    {
        service.release(path, answer);
        app.settle();
    }

    QColor colourOf(const QString &cell)
    {
        // The centre is mapped to the scene, so the pixel is right wherever the cell lies and
        // whatever the window size. If the cell is not found, the invalid colour equals none of
        // the expected ones and the comparison fails.
        const QQuickItem *item = app.find(cell);
        return item ? app.grab().pixelColor(item->mapToScene(item->boundingRect().center()).toPoint())
                    : QColor();
    }

    Cells saved()
    {
        // This performs a real save, so the screen must be free to take the tap. The 450 fields
        // are the 448 cells and two more. Cells holding "1" are left out of the result, while an
        // empty text is kept as a value of its own.
        service.expect(Save, accepted());
        app.tap("saveprofile");
        const Fields form = service.last(Save);
        EXPECT_EQ(form.size(), 450);
        Cells cells;
        for (int slot = 1; slot <= 448; ++slot) {
            if (const QString value = form.at("picvalue" + QString::number(slot)); value != "1")
                cells[slot] = value;
        }
        return cells;
    }
};

TEST_F(ScheduleTest, ShowsTheLoadedWeekAndSavesUnpaintedCellsAsTheyCame)
{
    // Slots 2 to 4 hold values without a colour: empty, out of range and a word. They are drawn
    // plain but must be saved unchanged. "04" is drawn like 4 and still goes back as "04".
    const Cells week{{1, "2"}, {2, ""}, {3, "17"}, {4, "word"}, {64, "3"}, {65, "04"}, {448, "16"}};
    openWith(week);
    app.savePicture("schedule-full-palette");
    EXPECT_EQ(service.last(Load), (Fields{{"userid", "7"}, {"weekclip", "1"}, {"yeargroup", "10"}}));
    // Each block of 64 slots has its own suffix, none for the first and b to g for the rest. So
    // point1b is slot 65 and point64g is slot 448.
    for (const auto &[cell, colour] : {std::pair{"point1", Code2},
                                       {"point2", Plain},
                                       {"point3", Plain},
                                       {"point4", Plain},
                                       {"point64", Code3},
                                       {"point1b", Code4},
                                       {"point64g", Code16}})
        EXPECT_EQ(colourOf(cell), colour) << cell;
    EXPECT_EQ(saved(), week);
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(ScheduleTest, ThePaletteShowsAsManySubjectsAsTheCountSays)
{
    // The count is limited to the 15 names (40 shows 15), loses its fraction (3.9 shows 3), and
    // shows none when negative or empty. Entry 16 does not depend on it.
    for (const auto &[count, shown] : {std::pair{"40", 15}, {"3.9", 3}, {"-2", 0}, {"14", 14}, {"", 0}}) {
        openWith({}, count);
        for (int entry = 1; entry <= 16; ++entry)
            EXPECT_EQ(app.canTap("revsub" + QString::number(entry)), entry <= shown || entry == 16) << count;
    }
    app.savePicture("schedule-empty");
}

TEST_F(ScheduleTest, ThePaletteDrawsEachEntryAsItPaintsAndMarksNoneAsChosen)
{
    openWith({});
    // Just inside an entry: its frame and its fill.
    const auto frame = [this](const QString &entry) {
        return app.colourAt(app.bounds(entry).topLeft() + QPointF(54, 1.5));
    };
    const auto fill = [this](const QString &entry) {
        return app.colourAt(app.bounds(entry).topLeft() + QPointF(6, 17));
    };
    EXPECT_EQ(fill("revsub15"), Plain) << "Entry 15 paints the plain look";
    EXPECT_EQ(frame("revsub3"), Code4);
    EXPECT_EQ(app.text("revsub16.scheduletitle16"), "No colour");

    // Whatever the brush, the screen looks the same.
    const QImage untouched = app.grab();
    for (const char *entry : {"revsub3", "revsub16", "revsub1"}) {
        app.tap(entry);
        EXPECT_EQ(app.grab(), untouched) << entry;
    }
    service.expect(Load, listReply(weekOf({})));
    app.tap("weekclip2");
    EXPECT_EQ(frame("revsub1"), Code2) << "The brush marks nothing after a week switch either";
    app.savePicture("schedule-brush-chosen");
}

TEST_F(ScheduleTest, ATapPaintsItsOwnCellWithTheBrush)
{
    openWith({{1, "5"}, {2, "5"}, {3, "5"}, {4, "5"}});
    // No entry has been chosen yet, so this tap uses the plain brush and turns slot 1 from "5" to
    // "1".
    app.tap("point1");
    for (const auto &[entry, cell] : {std::pair{"revsub1", "point12c"},
                                      {"revsub14", "point64f"},
                                      {"revsub15", "point2"},
                                      {"revsub2", "point1g"},
                                      {"revsub16", "point3"}}) {
        app.tap(entry);
        app.grab();
        app.tap(cell);
    }
    EXPECT_EQ(colourOf("point12c"), Code2);
    EXPECT_EQ(colourOf("point13c"), Plain);
    EXPECT_EQ(colourOf("point2"), Plain);
    // The third block starts after slot 128, so point12c is 128 + 12 = 140, and point64f and
    // point1g are the neighbours 384 and 385. Slots 1, 2 and 3 are missing because the starting
    // brush and entries 15 and 16 all paint "1". Slot 4 was never tapped.
    EXPECT_EQ(saved(), (Cells{{4, "5"}, {140, "2"}, {384, "15"}, {385, "3"}}));
}

TEST_F(ScheduleTest, ADragPaintsTheCellsThatItLeavesAndEntersWhereverItBegan)
{
    for (const auto pointer : {AppDriver::Pointer::Finger, AppDriver::Pointer::Mouse}) {
        openWith({});
        app.usePointer(pointer);
        app.tap("revsub1");

        // Moving within the cell paints nothing. Reaching point4 paints both the cell left and the
        // one entered. The jump to point7 adds that cell alone, as the pointer was never reported
        // over 5 and 6.
        app.press(app.centre("point3"));
        app.moveTo(app.centre("point3") + QPointF(20, 0));
        EXPECT_EQ(colourOf("point3"), Plain) << "A press alone paints nothing";
        app.moveTo(app.centre("point4"));
        app.moveTo(app.centre("point7"));
        app.release(app.centre("point7"));

        // Starting on entry 2 must not choose it: slots 128 and 127 still get "2" from entry 1.
        // The next drag starts outside the cells, and the cell it enters is painted all the same.
        app.drag({app.centre("revsub2"), app.centre("point64b"), app.centre("point63b")});
        app.drag({{240, 36}, app.centre("point1g")});
        EXPECT_EQ(saved(), (Cells{{3, "2"}, {4, "2"}, {7, "2"}, {127, "2"}, {128, "2"}, {385, "2"}}));
    }
}

TEST_F(ScheduleTest, AQuickDragPaintsEveryCellThatItCrosses)
{
    const QStringList crossed{"point3", "point4", "point5", "point6", "point7", "point8"};
    for (const auto pointer : {AppDriver::Pointer::Finger, AppDriver::Pointer::Mouse}) {
        SCOPED_TRACE(int(pointer));
        openWith({});
        app.usePointer(pointer);
        app.tap("revsub1");
        QList<QPointF> points;
        // Each cell gets a point of its own here, so none may be missing afterwards, however fast
        // the moves follow each other.
        for (const QString &cell : crossed)
            points.append(app.centre(cell));
        app.dragQuickly(points);
        app.settle();
        for (const QString &cell : crossed)
            EXPECT_EQ(colourOf(cell), Code2) << cell.toStdString();
        EXPECT_EQ(saved(), (Cells{{3, "2"}, {4, "2"}, {5, "2"}, {6, "2"}, {7, "2"}, {8, "2"}}));
    }
}

TEST_F(ScheduleTest, EveryQuickTapPaintsByFingerAsByMouse)
{
    for (const auto measure : {AppDriver::DoubleTaps::ThisMachine, AppDriver::DoubleTaps::Phone}) {
        for (const auto pointer : {AppDriver::Pointer::Finger, AppDriver::Pointer::Mouse}) {
            SCOPED_TRACE(testing::Message() << "measure " << int(measure) << ", pointer " << int(pointer));
            openWith({});
            app.measureDoubleTapsAs(measure);
            app.usePointer(pointer);
            app.tap("revsub1");
            // Taps in quick succession could be taken for double taps, whose limits depend on the
            // measure in use. Each has to count as a tap of its own.
            for (const char *cell : {"point5", "point6", "point7", "point8"})
                app.tap(cell);
            // Of two quick choices the later one holds, so point9 gets "4". Tapping it twice
            // leaves it painted, since a tap sets the value and does not toggle it.
            app.tap("revsub2");
            app.tap("revsub3");
            app.tap("point9");
            app.tap("point9");
            EXPECT_EQ(saved(), (Cells{{5, "2"}, {6, "2"}, {7, "2"}, {8, "2"}, {9, "4"}}));
        }
    }
}

TEST_F(ScheduleTest, ASecondFingerNeitherPaintsNorSpoilsTheDrag)
{
    openWith({});
    app.usePointer(AppDriver::Pointer::Finger);
    app.tap("revsub1");

    app.press(app.centre("point3"));
    app.moveTo(app.centre("point4"));
    // The second finger crosses 20 and 21 in the middle of the first one's drag. Those cells stay
    // plain, and the drag goes on to 5 and 6 even after that finger has lifted.
    app.press(app.centre("point20"), 1);
    app.moveTo(app.centre("point21"), 1);
    app.moveTo(app.centre("point5"));
    app.release(app.centre("point21"), 1);
    app.moveTo(app.centre("point6"));
    app.release(app.centre("point6"));

    // The first finger lifted, the one still down is not followed.
    app.press(app.centre("point40"));
    app.press(app.centre("point50"), 1);
    // Lifted where it was pressed, the first finger has made a tap, which paints 40.
    app.release(app.centre("point40"));
    app.moveTo(app.centre("point51"), 1);
    // The palette has to take this tap while the other finger is still down; the new brush then
    // gives slot 60 its "3".
    app.tap("revsub2");
    app.release(app.centre("point52"), 1);
    app.tap("point60");
    EXPECT_EQ(saved(), (Cells{{3, "2"}, {4, "2"}, {5, "2"}, {6, "2"}, {40, "2"}, {60, "3"}}));
}

TEST_F(ScheduleTest, NothingIsPaintedWithoutAPressOrThroughTheOverlay)
{
    openWith({});
    app.tap("revsub1");
    // These moves come without a press, so they must not paint even though a brush is chosen.
    app.moveTo(app.centre("point1"));
    app.moveTo(app.centre("point2"));

    // While the save is unanswered, the overlay has to swallow the drag. The release must come
    // before saved(), which needs to tap the save button itself.
    service.hold(Save);
    app.tap("saveprofile");
    app.drag({app.centre("point3"), app.centre("point4")});
    release(Save, accepted());
    EXPECT_EQ(saved(), Cells{});
}

TEST_F(ScheduleTest, PaintsTheRightCellInAWindowOfAnotherSize)
{
    openWith({});
    app.tap("revsub1");
    // Each size uses a row of its own, because the cell painted in the first round keeps its
    // colour. The row below is checked as well, to catch a tap that lands one cell off.
    for (const auto &[size, row] : {std::pair{QSize(1100, 1300), 10}, {{330, 500}, 22}}) {
        app.window().resize(size);
        QCoreApplication::processEvents();
        app.grab();
        app.tap(QString("point%1d").arg(row));
        app.savePicture("schedule-width-" + QString::number(size.width()));
        EXPECT_EQ(colourOf(QString("point%1d").arg(row)), Code2);
        EXPECT_EQ(colourOf(QString("point%1d").arg(row + 1)), Plain);
        EXPECT_EQ(colourOf("point62g"), Plain);
    }
}

TEST_F(ScheduleTest, AnotherWeekReplacesTheCellsAndKeepsThePaletteAndTheBrush)
{
    openWith({});
    app.tap("revsub2");
    app.tap("point1");
    // Week 1 is already on show, so tapping it sends no second request.
    app.tap("weekclip1");
    EXPECT_EQ(service.count(Load), 1);

    service.expect(Load, listReply(weekOf({{9, "6"}}, "1")));
    app.tapAndFreeze("weekclip3");
    app.advance(1500ms);
    // Part-way through the change the cells are still coming in from the right, while the palette
    // has not moved.
    EXPECT_GT(app.bounds("schedule").x(), 0);
    EXPECT_EQ(app.bounds("schedulesublist").x(), 0);
    app.settle();
    EXPECT_EQ(service.last(Load).at("weekclip"), "3");
    EXPECT_EQ(app.look("weekclip1"), 1);
    EXPECT_EQ(app.look("weekclip3"), 2);

    // The brush chosen before the switch still paints "3". Slot 1, painted but not saved in the
    // old week, is gone.
    app.tap("point2");
    EXPECT_EQ(saved(), (Cells{{2, "3"}, {9, "6"}}));
    EXPECT_EQ(service.last(Save).at("weekclip"), "3");

    app.tap("scheduleback");
    EXPECT_EQ(app.frame(), Frame::SubjectList);
    // A new visit goes back to week 1 and the plain brush, so the tap turns the loaded "4" into
    // "1".
    openWith({{1, "4"}});
    EXPECT_EQ(service.last(Load).at("weekclip"), "1");
    EXPECT_TRUE(app.canTap("revsub1") && app.canTap("scheduleback"));
    app.tap("point1");
    EXPECT_EQ(saved(), Cells{}) << "A visit starts with the plain brush";
}

TEST_F(ScheduleTest, ASaveThatWasNotKeptSaysSoAndLosesNothing)
{
    openWith({});
    app.tap("revsub1");
    app.tap("point1");
    expectEachNotKept(
        Save, ErrorPanel::General, "Not saved", [this] { app.tap("saveprofile"); },
        [this] {
            // After a failed save the screen has to be usable and the paint still there, so that
            // the save that follows can deliver it.
            EXPECT_FALSE(app.isDimmed());
            EXPECT_EQ(colourOf("point1"), Code2);
        },
        "schedule-save-turned-down");
    EXPECT_EQ(saved(), (Cells{{1, "2"}}));
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(ScheduleTest, NeitherAShortReplyNorOneFromBeforeRecoveryGivesTheScreenBack)
{
    // One entry short of 464, the reply lacks the subject count, and the screen stays dimmed.
    service.expect(Load, listReply(weekOf({}).first(463)));
    arriveAt(Frame::RevisionSchedule);
    EXPECT_TRUE(app.isDimmed());

    // Each recovery starts a load of its own, so two are waiting. The first answer belongs to the
    // load that was given up and must be ignored. The second fills the screen, and its surplus
    // entry does no harm.
    for (int load = 0; load < 2; ++load) {
        service.hold(Load);
        app.tap("crashed");
    }
    release(Load, listReply(weekOf({})));
    EXPECT_FALSE(app.shows("schedule"));
    release(Load, listReply(weekOf({}) << "surplus"));

    service.hold(Save);
    app.tap("saveprofile");
    service.hold(Load);
    app.tap("crashed");
    // This answers a save from before the recovery. It must not lift the dimming, because the new
    // load is still waiting.
    release(Save, accepted());
    EXPECT_TRUE(app.isDimmed());
    release(Load, listReply(weekOf({{1, "2"}})));
    EXPECT_EQ(colourOf("point1"), Code2);
}

TEST_F(ScheduleTest, RecoveryDuringTheWayOutStaysOnAWholeScreen)
{
    openWith({});
    app.tapAndFreeze("scheduleback");
    // Recovery arrives when the screen is already sliding away. It has to cancel the departure,
    // reload the week and leave the back button working.
    app.advance(500ms);
    service.expect(Load, listReply(weekOf({{1, "2"}})));
    app.tap("crashed");
    EXPECT_EQ(app.frame(), Frame::RevisionSchedule);
    EXPECT_TRUE(app.canTap("scheduleback"));
    EXPECT_EQ(colourOf("point1"), Code2);
}

} // namespace
