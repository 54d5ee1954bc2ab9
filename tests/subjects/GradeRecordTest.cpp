#include "subjects/SubjectsArea.h"
#include "support/ScreenTest.h"

namespace {

const QByteArray Load = "/retrieverecordg.php";
const QByteArray Save = "/saverecord4.php";
const QStringList Boxes{"aut1", "aut2", "spr1", "spr2", "sum1", "sum2", "target1", "target2"};

struct GradeRecordTest : ScreenTest
{
    GradeRecordTest()
        : ScreenTest(addSubjectsScreens)
    {
        // The eighth entry of a year is not shown, because target2 is filled from entry 56, the
        // KS2 average that the years share.
        setYear(10, "C2 B U 4B 12 * A unread");
        setYear(13, "1 2 3 4 5 6 7 unread");
        record[56] = "4.5";
        service.allow(Load, [this](const Fields &) { return listReply(record); });
    }

    void setYear(int yeargroup, const QString &grades)
    {
        // Each year owns eight entries, so year 10 starts at (10 - 7) * 8 = 24 and year 13 at 48.
        // Pass eight words: a ninth would overwrite the entry after the year's own.
        int position = (yeargroup - 7) * 8;
        for (const QString &grade : grades.split(u' '))
            record[position++] = grade;
    }

    QString grades()
    {
        QStringList texts;
        for (const QString &box : Boxes)
            texts << app.text(box);
        // Empty boxes still add their separators, so eight of them give seven spaces, and tests
        // for empty boxes trim the result.
        return texts.join(u' ');
    }

    /// The boxes that cannot be edited, then the padlocks that are shut.
    QString locks()
    {
        QStringList locked = Boxes;
        locked.removeIf([this](const QString &box) { return app.canTap(box); });
        for (int number = 1; number <= 8; ++number) {
            // Padlock 1 belongs to target2 and padlocks 2 to 8 to aut1 through target1, so a
            // locked aut2 reads as "aut2 3".
            if (app.look(QString("padlock%1").arg(number)) == 2)
                locked << QString::number(number);
        }
        return locked.join(u' ');
    }

    // The buttons count from 1 for year 7, so year 10 is yearselected4. On the graph the same
    // buttons switch a year's markers on and off.
    void showYear(int yeargroup) { app.tap(QString("yearselected%1").arg(yeargroup - 6)); }

    /// Recovery leaves the grade descriptions where they are, for they can always be closed.
    void expectDescriptionsStillOpen()
    {
        EXPECT_TRUE(app.shows("gradesdescribed"));
        app.tap("gradesdescribed.submitwebsite");
        EXPECT_FALSE(app.shows("gradesdescribed"));
        EXPECT_FALSE(app.isDimmed());
    }
    qreal markerY(const QString &name) { return app.bounds(name).y(); }

    // Entries 0 to 55 hold seven years of eight grades, entry 56 the KS2 average and entries 57 to
    // 112 the locks, again eight a year. A year's first lock is target2's; the other seven run
    // from aut1 to target1.
    QStringList record = QStringList(113, "");
};

TEST_F(GradeRecordTest, EachYearHasItsOwnGradesAndLocksFromOneLoad)
{
    // The locks of years 7, 10 and 13 start at 57, 81 and 105, so these entries shut aut1, aut2
    // and target1 in turn.
    record[58] = record[83] = record[112] = "1";
    // This is year 10's lock for spr1, and "0" must leave the box open.
    record[84] = "0";
    arriveAt(Frame::SubjectHome);
    EXPECT_EQ(service.last(Load), (Fields{{"userid", "7"}, {"subject", "MATHS"}, {"yearselected", "10"}}));
    EXPECT_EQ(grades(), "C2 B U 4B 12 * A 4.5");
    EXPECT_EQ(locks(), "aut2 3");
    app.tapAndFreeze("yearselected4");
    EXPECT_FALSE(app.isDimmed()) << "Year 10 is on show already";

    app.type("aut1", "A");
    showYear(13);
    EXPECT_EQ(grades(), "1 2 3 4 5 6 7 4.5");
    EXPECT_EQ(locks(), "target1 8");
    EXPECT_EQ(app.look("yearselected7.yearselect"), 2);
    EXPECT_EQ(app.look("yearselected4.yearselect"), 1);
    showYear(7);
    EXPECT_EQ(locks(), "aut1 2");
    showYear(10);
    EXPECT_EQ(app.text("aut1"), "C2") << "What was not saved is dropped";
    EXPECT_EQ(service.count(Load), 1);

    // An average of "0" shows as an empty box. Entry 65 is 57 + 8, the first of year 8's locks.
    record[56] = "0";
    record[65] = "1";
    app.tap("crashed");
    EXPECT_EQ(app.text("target2"), "");
    EXPECT_EQ(locks(), "aut2 target2 1 3") << "Year 8's lock on the KS2 average holds for year 10";
}

TEST_F(GradeRecordTest, AShortReplyOrAnUnknownYearGivesEmptyBoxesAndALateReplyIsIgnored)
{
    // The first request waits while recovery sends a second, which gets the one-entry reply. Had
    // the full record that arrives last been taken, the boxes would begin "C2 B U".
    service.hold(Load);
    arriveAt(Frame::SubjectHome);
    service.expect(Load, listReply({"5A"}));
    app.tap("crashed");
    service.release(Load, listReply(record));
    app.settle();
    EXPECT_EQ(grades().trimmed(), "");
    EXPECT_EQ(locks(), "");

    // For year 14 the sum (14 - 7) * 8 gives 56, which would spill the average and the locks into
    // the grade boxes. Only target2 may be filled, as the average belongs to no single year.
    state().user.yeargroup = "14";
    state().subjectfocus = "ENVIRONMENTALANDLANDBASEDSCIENCES";
    app.tap("crashed");
    app.savePicture("subjects-menu-empty");
    EXPECT_EQ(grades().trimmed(), "4.5");
    service.expect(Save, accepted());
    app.tap("saveprofile");
}

TEST_F(GradeRecordTest, SavesTheYearOnShowAndKeepsTheKs2AverageOnceAccepted)
{
    arriveAt(Frame::SubjectHome);
    showYear(13);
    app.type("aut1", "u.2x");
    app.type("target1", "ua*");
    app.type("target2", "5c");
    service.expect(Save, networkFailure());
    app.tap("saveprofile");
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_EQ(service.last(Save), (Fields{{"userid", "7"},
                                          {"yeargroup", "13"},
                                          {"subject", "MATHS"},
                                          {"aut1", "U.2"},
                                          {"aut2", "2"},
                                          {"spr1", "3"},
                                          {"spr2", "4"},
                                          {"sum1", "5"},
                                          {"sum2", "6"},
                                          {"target1", "A*"},
                                          {"target2", "5C"}}));
    showYear(10);
    EXPECT_EQ(app.text("target2"), "4.5");

    app.type("target2", "6");
    service.expect(Save, accepted());
    app.tap("saveprofile");
    showYear(13);
    EXPECT_EQ(grades(), "1 2 3 4 5 6 7 6") << "What was not saved is not shown as the school's";
    app.type("aut1", "u.2x");
    app.type("target1", "ua*");
    service.expect(Save, accepted());
    app.tap("saveprofile");
    showYear(10);
    showYear(13);
    EXPECT_EQ(grades(), "U.2 2 3 4 5 6 A* 6");
    app.tap("graph");
    // The marker sits at 522.85 - 30 * 6, so the graph draws the average just saved and not the
    // 4.5 that the service still holds.
    EXPECT_NEAR(markerY("KS2result"), 342.85, 0.001);
    app.tap("graphtoolbackbutton");

    app.type("aut1", "7");
    expectEachNotKept(
        Save, ErrorPanel::General, "Not saved", [this] { app.tap("saveprofile"); },
        [this] {
            EXPECT_EQ(app.text("aut1"), "7");
            EXPECT_TRUE(app.canTap("saveprofile"));
            EXPECT_FALSE(app.isDimmed());
        },
        "grades-turned-down");
    showYear(10);
    showYear(13);
    EXPECT_EQ(app.text("aut1"), "1") << "The grade turned down is not kept";
    app.type("aut1", "7");
    service.expect(Save, accepted());
    app.tap("saveprofile");
    EXPECT_EQ(service.last(Save).at("aut1"), "7");
}

TEST_F(GradeRecordTest, ComesBackFromItsScreensWithoutALoadButLoadsAfterTheGraphOrTheList)
{
    service.allow("/targetspeedy.php", networkFailure());
    service.allow("/subjectnamespeedy.php", networkFailure());
    // Starts from another opener, so that the last check passes only if the importancedates button
    // sets its own.
    state().importancedatesgoback = DatesOpener::TutorMenu;
    arriveAt(Frame::SubjectHome);
    // The number is the total of loads since the test began, so the rows depend on their order:
    // graph raises it from 1 to 2, homework and importancedates leave it there, and back raises it
    // to 3.
    const std::tuple<const char *, Frame, int> ways[] = {
        {"targets", Frame::TargetHome, 1},
        {"revision", Frame::RevisionHome, 1},
        {"afl", Frame::AflHome, 1},
        {"graph", Frame::GraphHome, 2},
        {"homework", Frame::HomeworkRecord, 2},
        {"importancedates", Frame::ImportantDates, 2},
        {"back", Frame::SubjectList, 3},
    };
    for (const auto &[button, frame, loads] : ways) {
        SCOPED_TRACE(button);
        // Leaving from year 13 makes the "C2" found afterwards show that the menu returns to the
        // user's own year 10, even without a load.
        showYear(13);
        app.tap(button);
        EXPECT_EQ(app.frame(), frame);
        app.stage().goTo(Frame::SubjectHome);
        app.advance(700ms);
        EXPECT_EQ(app.bounds("record").x() < 0, frame != Frame::SubjectList) << "It returns from the left";
        app.settle();
        EXPECT_EQ(app.text("aut1"), "C2");
        EXPECT_EQ(service.count(Load), loads);
    }
    EXPECT_EQ(state().importancedatesgoback, DatesOpener::SubjectMenu);
}

TEST_F(GradeRecordTest, RecoveryOnTheWayOutLeavesTheMenuWhole)
{
    arriveAt(Frame::SubjectHome);
    app.tapAndFreeze("back");
    app.advance(500ms);
    app.tap("crashed");
    EXPECT_TRUE(app.canTap("back") && app.canTap("graph"));

    app.tap("websites");
    app.tap("crashed");
    expectDescriptionsStillOpen();
    EXPECT_TRUE(app.canTap("back") && app.canTap("graph"));
}

TEST_F(GradeRecordTest, TheGraphPlacesTheGradesOfTheChosenYears)
{
    // Four hundred nines exceed the largest double, about 1.8e308, so year7i must get no marker.
    record[0] = QString(400, u'9');
    arriveAt(Frame::SubjectHome);
    app.tap("graph");
    EXPECT_FALSE(app.shows("year10i"));
    showYear(7);
    showYear(10);
    showYear(13);
    // The second tap takes year 13's markers off again.
    showYear(13);
    app.savePicture("subjects-graph-extremes");
    // One point on the scale is 30 units high. Term markers sit at 510.85 - 30 * value, so C2,
    // worth 7.5, gives 285.85. The target and KS2 markers count from 522.85, so 4.5 gives 387.85.
    for (const auto &[marker, y] : {std::pair{"year10i", 285.85},
                                    {"year10ii", 270.85},
                                    {"year10iiii", 375.85},
                                    {"year10iiiii", 150.85},
                                    {"year10target", 252.85},
                                    {"KS2result", 387.85}}) {
        EXPECT_NEAR(markerY(marker), y, 0.001) << marker;
    }
    for (const char *marker : {"year10iii", "year10iiiiii", "year7i", "year7target", "year13i"})
        EXPECT_FALSE(app.shows(marker)) << marker;

    app.tap("websites");
    app.tap("crashed");
    EXPECT_FALSE(app.shows("year10i"));
    expectDescriptionsStillOpen();
    showYear(10);
    EXPECT_NEAR(markerY("year10i"), 285.85, 0.001);

    // The emptied record reaches the graph only by way of the menu, which loads again on the
    // return.
    record.fill("");
    app.tap("graphtoolbackbutton");
    app.tap("graph");
    showYear(10);
    EXPECT_FALSE(app.shows("year10i") || app.shows("KS2result")) << "No marker stays from the last record";
}

} // namespace
