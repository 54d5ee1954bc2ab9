#include "support/ScreenTest.h"
#include "tutor/TutorArea.h"

#include <QCoreApplication>

namespace {

const QByteArray Load = "/dataretrievef.php";
const QByteArray Save = "/posaveall3.php";
const QByteArray Add = "/addsubject.php";

struct OverviewTest : ScreenTest
{
    OverviewTest()
        : ScreenTest(addTutorScreens)
    {}

    /// Every cell holds its own position in the reply.
    void openWith(const QString &total, const QList<int> &lockedPositions = {})
    {
        // Captures by value, because the service calls this again on paging and reloading, after
        // openWith has returned.
        service.allow(Load, [=](const Fields &asked) {
            // Nine cells for each of fourteen rows fill 0 to 125, the total is at 126, the shared
            // value at 127, and the locks run from 128 to 226.
            QStringList reply(227, "0");
            for (int position = 0; position < 126; ++position)
                reply[position] = QString::number(position);
            // The subject is the first of a row's nine cells and is numbered on from the row asked
            // for, so a page that starts at 15 begins with SUBJECT15.
            for (int row = 0; row < 14; ++row)
                reply[9 * row] = QString("SUBJECT%1").arg(asked.at("datanumber1").toInt() + row);
            reply[126] = total;
            reply[127] = "4B";
            for (const int position : lockedPositions)
                reply[position] = "1";
            return listReply(reply);
        });
        arriveAt(Frame::PerformanceOverview);
    }
};

TEST_F(OverviewTest, AFlagLocksItsOwnCellAndNoOther)
{
    // A lock stands at 127 plus its padlock's number: seven to a row, so 135 is the first of row 2
    // and 225 the last of row 14. The lock at 226 belongs to data15i, the shared value.
    openWith("15", {128, 134, 135, 225, 226});
    app.savePicture("overview");
    const std::pair<QString, QString> locked[] = {{"data1i", "padlock1"},
                                                  {"data1vii", "padlock7"},
                                                  {"data2i", "padlock8"},
                                                  {"data14vii", "padlock98"},
                                                  {"data15i", "padlock99"}};
    for (const auto &[cell, padlock] : locked) {
        SCOPED_TRACE(qPrintable(cell));
        EXPECT_FALSE(app.canTap(cell));
        EXPECT_EQ(app.look(padlock), 2);
        EXPECT_TRUE(app.bounds(cell).contains(app.bounds(padlock)));
    }
    EXPECT_TRUE(app.canTap("data1ii"));
    // Row 14 starts at 9 * 13 = 117, and its seventh cell after the subject is 124. The eighth
    // shows the shared value instead of its own position.
    EXPECT_EQ(app.text("data14vii"), "124");
    EXPECT_EQ(app.text("data14viii"), "4B");
}

TEST_F(OverviewTest, EveryLineBetweenRowsIsDrawnOnAStageShownSmallerOrLarger)
{
    const QColor line(0xD5D8E5);
    for (const QSize size : {QSize(442, 736), QSize(360, 600), QSize(768, 1280)}) {
        app.window().resize(size);
        // Lets the window handle its new size before the screen is opened and measured.
        QCoreApplication::processEvents();
        openWith("15");
        app.savePicture(QString("overview-%1").arg(size.width()));
        for (int row = 2; row <= 14; ++row) {
            // The line over a row, which lies just above its cells.
            const QRectF cell = app.bounds(QString("data%1ii").arg(row));
            bool drawn = false;
            // Where the line lands above the cell varies with the scale, so it is searched for in
            // quarter steps, from 2 above the cell's top to 1 below it.
            for (qreal above = -2; above <= 1 && !drawn; above += 0.25)
                drawn = app.colourAt(cell.topLeft() + QPointF(4, above)) == line;
            EXPECT_TRUE(drawn) << "row " << row << " at " << size.width();
        }
    }
}

TEST_F(OverviewTest, SavesEveryRowWithTheSharedValueAndKeepsTheEditsThroughAFailure)
{
    // Row 14 is checked among the sent fields although the total is 2: rows beyond the total are
    // saved as well. The locked first cell also goes, with its value unchanged.
    openWith("2", {128});
    app.type("data2iii", "a*z");
    // This edit is overruled: the eighth cell of each row is saved with the value of data15i, so
    // 5C is sent and not 9.
    app.type("data2viii", "9");
    app.type("data15i", "5c");
    service.expect(Save, networkFailure());
    app.tap("saveprofile");
    app.tap("errorconnectionmessage.okbutton");
    service.expect(Save, accepted());
    app.tap("saveprofile");
    EXPECT_FALSE(app.isDimmed());

    const Fields sent = service.last(Save);
    EXPECT_EQ(sent.size(), 128U);
    for (const auto &[field, value] : Fields{{"yeargroup", "10"},
                                             {"dataid1i", "1"},
                                             {"dataid2iii", "A*"},
                                             {"dataid2viii", "5C"},
                                             {"dataid14", "SUBJECT14"},
                                             {"dataid14vii", "124"}})
        EXPECT_EQ(sent.at(field), value) << field;
}

TEST_F(OverviewTest, TheTotalDecidesTheRowsAndTheArrow)
{
    struct Case
    {
        QString total;
        bool lastRow;
        bool arrow;
    };
    // A page holds fourteen rows, so 14 fills it without an arrow and 15 needs a second page. An
    // empty total shows the rows and no arrow, while 0 shows the notice. Only the first entry
    // names its type, from which the list's element type is deduced.
    for (const auto &[total, lastRow, arrow] : {Case{"13", false, false},
                                                {"14", true, false},
                                                {"15", true, true},
                                                {"", true, false},
                                                {"0", false, false}}) {
        SCOPED_TRACE(qPrintable(total));
        openWith(total);
        EXPECT_EQ(app.shows("data14i"), lastRow);
        EXPECT_EQ(app.shows("forwardbutton"), arrow);
        EXPECT_EQ(app.shows("emptyNotice"), total == "0");
        EXPECT_TRUE(app.canTap("data15i"));
    }
    app.savePicture("overview-empty");
}

TEST_F(OverviewTest, PagesForwardAndBackToTheMenu)
{
    openWith("15");
    app.tap("forwardbutton");
    // Page one ends at row 14, so the next is asked for from 15, and a total of 15 leaves it a
    // single row.
    EXPECT_EQ(service.last(Load), (Fields{{"userid", "7"}, {"datanumber1", "15"}, {"yeargroup", "10"}}));
    EXPECT_EQ(app.text("data1"), "SUBJECT15");
    EXPECT_FALSE(app.shows("data2"));

    app.tapAndFreeze("poback");
    app.advance(1600ms);
    EXPECT_LT(app.bounds("performanceoverview").x(), 0);
    app.settle();
    EXPECT_EQ(app.text("data1"), "SUBJECT1");

    service.allow("/retrievetutorrecordd.php", networkFailure());
    // The same button turned a page back before; on page one it leaves for the menu.
    app.tap("poback");
    EXPECT_EQ(app.frame(), Frame::TutorHome);
}

TEST_F(OverviewTest, ABlankFormCancelsAndOnlyAFullOneAddsASubject)
{
    openWith("15");
    app.tap("forwardbutton");
    // An unsaved edit serves as a marker: it survives the cancelled form, and is replaced by the
    // stored 1 once an added subject reloads the page.
    app.type("data1i", "B");
    app.tap("addtolist");
    app.tap("subjectsubmit2");
    EXPECT_EQ(app.text("data1i"), "B");

    app.tap("addtolist");
    app.type("subjectadd", "latin");
    // With the class still blank nothing may be sent, and the form has to stay open for the next
    // line to type into it.
    app.tap("subjectsubmit2");
    app.type("classadd", "10l");
    service.expect(Add, accepted());
    app.tap("subjectsubmit2");
    EXPECT_EQ(
        service.last(Add),
        (Fields{{"userid", "7"}, {"addsubject", "LATIN"}, {"addclass", "10L"}, {"yearselected", "10"}}));
    EXPECT_EQ(app.text("data1"), "SUBJECT15");
    EXPECT_EQ(app.text("data1i"), "1");
}

TEST_F(OverviewTest, RecoveryPutsAFormThatWasGivenBackAway)
{
    // Whether the connection fails or the service refuses, the form comes back with its text, and
    // recovery then has to close it and free the table beneath.
    for (const HttpResult &answer : {networkFailure(), refused()}) {
        openWith("1");
        app.tap("addtolist");
        app.type("subjectadd", "ART");
        app.type("classadd", "10A");
        service.expect(Add, answer);
        app.tap("subjectsubmit2");
        closePanel(ErrorPanel::General);
        EXPECT_EQ(app.text("subjectadd") + app.text("classadd"), "ART10A");
        app.tap("crashed");
        EXPECT_FALSE(app.shows("addnewsubject2"));
        EXPECT_TRUE(app.canTap("data1i"));
    }
}

} // namespace
