#include "GapAnalysisFixture.h"

#include <QQuickItem>

namespace {

using GapListTest = GapAnalysisFixture;

const Fields InMaths{{"userid", "7"}, {"subject", "MATHS"}, {"yeargroup", "10"}};

TEST_F(GapListTest, OpensARowOfALaterPageAndComesBackToItWithoutReloading)
{
    listOf(17);
    app.tap("forwardbutton");
    EXPECT_EQ(service.last(ListPath), withPositions(InMaths, "datenumber", 9, 8));
    EXPECT_EQ(app.text("importantdate1.importantcreator"), "Created by: Mr Hughes");

    open(ScriptedReport(2));
    EXPECT_EQ(service.last(ReportPath),
              (Fields{{"gapnumber", "509"}, {"studentid", "7"}, {"subject", "MATHS"}, {"yeargroup", "10"}}));
    EXPECT_FALSE(app.canTap("dateback"));
    EXPECT_FALSE(app.canTap("forwardbutton"));

    Fields expected = InMaths;
    expected["gapnumber"] = "509";
    for (int question = 1; question <= 64; ++question)
        expected[QString("dataid%1").arg(question)] = question <= 2 ? "1" : "0";
    EXPECT_EQ(save(), expected);
    EXPECT_EQ(app.text("importantdate1.importantsubject"), "Test 9");
    EXPECT_EQ(service.count(ListPath), 2);

    app.tap("dateback");
    app.tap("dateback");
    EXPECT_EQ(app.frame(), Frame::AflHome);
}

TEST_F(GapListTest, ALongCreatorShowsWholeUnderItsTitle)
{
    const QString teacher = "Mrs Alexandra Fitzgerald-Montgomery (Head of Mathematics)";
    service.allow(ListPath, [&](const Fields &) {
        QStringList rows{"Test 1", teacher, "A test with a title long enough for two lines of its row",
                         teacher};
        for (int row = 3; row <= 8; ++row)
            rows << ""
                 << "";
        return listReply(rows << "2" << QStringList(8, "501"));
    });
    arriveAt(Frame::GapAnalysis);
    app.savePicture("gap-list-long-creator");
    for (const char *row : {"importantdate1", "importantdate2"}) {
        SCOPED_TRACE(row);
        const QString creator = QString(row) + ".importantcreator";
        EXPECT_EQ(app.text(creator), "Created by: " + teacher);
        EXPECT_FALSE(app.isCut(creator));
        EXPECT_TRUE(app.bounds(row).contains(app.bounds(creator)));
        EXPECT_TRUE(app.bounds(row).contains(app.bounds(QString(row) + ".importantsubject")));
        EXPECT_LT(app.bounds(QString(row) + ".importantsubject").bottom(), app.bounds(creator).top() + 0.5);
    }
    EXPECT_FALSE(app.isCut("importantdate1.importantsubject"));
}

TEST_F(GapListTest, AnEmptyListSaysSo)
{
    listOf(0);
    app.savePicture("gap-list-empty");
    EXPECT_TRUE(app.shows("emptyNotice"));
}

TEST_F(GapListTest, AReportThatFailsToLoadGivesTheListBack)
{
    listOf(1);
    service.expect(ReportPath, networkFailure());
    app.tap("openforum");
    app.tap("errorconnectionmessage.okbutton");
    open(ScriptedReport(1));
    EXPECT_EQ(app.text("title"), "Mock: 1/4");
}

TEST_F(GapListTest, AReplyWithNoListOpensNothingAndAShortOneLeavesNothingOfTheLastReport)
{
    listOf(1);
    open(ScriptedReport(40));
    save();

    for (const HttpResult &unusable :
         {refused(), HttpResult{"<html><body>Service unavailable</body></html>"}}) {
        service.expect(ReportPath, unusable);
        app.tap("openforum");
        EXPECT_FALSE(app.shows("gapanalysisoverview"));
        app.tap("crashed");
    }

    service.expect(ReportPath, listReply(QStringList(100000, "9")));
    app.tap("openforum");
    EXPECT_EQ(app.text("title"), "9: 576/576");
    EXPECT_EQ(save().at("dataid64"), "9");

    service.expect(ReportPath, listReply({""}));
    app.tap("openforum");
    app.savePicture("gap-overview-empty");
    EXPECT_EQ(app.text("title"), ": 0/0");
    EXPECT_FALSE(app.shows("data1"));
    EXPECT_TRUE(app.shows("gapanalysisoverview.emptyNotice"));
    app.tap("viewreport");
    app.savePicture("gap-written-report-empty");
    // Under an empty heading the subtitle stands level with the buttons, not a blank line lower.
    const QQuickItem *heading = app.find("gapanalysisreport.studentname");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->property("text").toString(), "");
    const QQuickItem *subtitle = heading->parentItem()->childItems().at(1);
    EXPECT_EQ(subtitle->property("text").toString(), "Written report");
    const auto middle = [](const QQuickItem *item) {
        return item->mapToScene(item->boundingRect().center()).y();
    };
    EXPECT_NEAR(middle(subtitle), middle(app.find("crashed")), 1);
    app.tap("submitdate");
    EXPECT_EQ(save().at("dataid40"), "0");
}

TEST_F(GapListTest, RecoveryPutsEveryPanelAwayEvenWhileItSlides)
{
    listOf(9);
    for (const char *button : {"data1.obj", "viewreport", "gapanalysisoverview.forward"}) {
        SCOPED_TRACE(button);
        app.tap("forwardbutton");
        open(ScriptedReport(40));
        app.tapAndFreeze(button);
        app.advance(500ms);
        app.tap("crashed");
        EXPECT_TRUE(app.canTap("importantdate1.openforum"));
        EXPECT_EQ(app.text("importantdate1.importantsubject"), "Test 1");
    }
}

TEST_F(GapListTest, RepliesFromBeforeRecoveryAreDropped)
{
    listOf(1);
    service.hold(ReportPath);
    app.tap("openforum");
    app.tap("crashed");
    service.release(ReportPath, listReply(ScriptedReport(1).positions));
    app.settle();
    EXPECT_FALSE(app.shows("gapanalysisoverview"));

    open(ScriptedReport(1));
    service.hold(SavePath);
    app.tap("savesubjectprofile");
    app.tap("crashed");
    open(ScriptedReport(1));
    service.release(SavePath, accepted());
    app.settle();
    EXPECT_TRUE(app.isDimmed()) << "The second opening is not closed by the first one's save";

    service.hold(SavePath);
    app.tap("savesubjectprofile");
    app.tap("crashed");
    service.release(SavePath, networkFailure());
    app.settle();
    EXPECT_FALSE(app.shows("errorconnectionmessage")) << "Nor does a failure offer to bring it back";
    EXPECT_TRUE(app.canTap("importantdate1.openforum"));
}

TEST_F(GapListTest, AnErrorPanelShowingAtRecoveryGoesWithTheAnalysisItWasAbout)
{
    listOf(1);
    const std::vector<std::pair<const char *, std::function<void()>>> failures{
        {"report",
         [this] {
             service.expect(ReportPath, networkFailure());
             app.tap("openforum");
         }},
        {"save",
         [this] {
             open(ScriptedReport(1));
             save(networkFailure());
         }},
    };
    for (const auto &[what, fail] : failures) {
        SCOPED_TRACE(what);
        fail();
        ASSERT_TRUE(app.shows("errorconnectionmessage.okbutton"));
        app.tap("crashed");
        app.savePicture(QString("gap-recovered-over-%1-failure").arg(what));
        EXPECT_FALSE(app.shows("errorconnectionmessage"));
        EXPECT_FALSE(app.shows("gapanalysisoverview"));
        EXPECT_FALSE(app.isDimmed());
        EXPECT_TRUE(app.canTap("importantdate1.openforum"));
    }
}

} // namespace
