#include "GapAnalysisFixture.h"

namespace {

using enum ScriptedReport::Run;

struct GapScoresTest : GapAnalysisFixture
{
    GapScoresTest() { listOf(1); }

    void turnForward() { app.tap("gapanalysisoverview.forward"); }
};

TEST_F(GapScoresTest, ShowsEachScoreWithItsBand)
{
    struct Case
    {
        const char *score, *maximum, *shown;
        int band;
    };
    const std::vector<Case> cases{
        {"3", "4", "3", 4},       {"07", "10", "7", 3},         {"2", "4", "2", 3},
        {"1", "4", "1", 2},       {"3", "0", "3", 4},           {"", "0", "0", 2},
        {"7.50", "10", "7.5", 4}, {"7a", "10", "NaN", 2},       {"-1", "0", "-1", 2},
        {"100", "100", "100", 4}, {"100000", "1", "100000", 4}, {"12.25", "20", "12.25", 3},
    };
    ScriptedReport report(int(cases.size()));
    for (int question = 0; const Case &one : cases) {
        ++question;
        report.set(Score, question, one.score).set(Maximum, question, one.maximum);
    }
    report.set(Label, 1, "12(b)(iii) extension").set(Activity1, 1, "Practise").set(Activity2, 2, "Practise");
    report.set(Label, 2, "10(b)(iii)");
    report.set(Maximum, 64, "0.5").positions[263] =
        "End of year examination paper 2 (calculator) higher tier";
    open(report);
    app.savePicture("gap-overview-odd");

    for (int question = 0; const Case &one : cases) {
        const QString slot = QString("data%1.").arg(++question);
        SCOPED_TRACE(slot);
        EXPECT_EQ(app.text(slot + "datavalue"), one.shown);
        EXPECT_EQ(app.text(slot + "mark"), QString("Out of ") + one.maximum);
        EXPECT_EQ(app.look(slot + "dataskill"), one.band);
        EXPECT_EQ(app.shows(slot + "ff"), question == 1);
    }
    EXPECT_EQ(app.text("title"), report.positions[263] + ": NaN/163.5");
    EXPECT_FALSE(app.isCut("title") || app.isCut("data2.objective")) << "The heading and a label show whole";
    app.tap("data1.obj");
    EXPECT_EQ(app.text("question"), "QUESTION OBJECTIVE: 12(b)(iii) extension");
    EXPECT_FALSE(app.isCut("question")) << "A label too long for its slot shows whole over its objective";
    app.savePicture("gap-objective-long");
}

TEST_F(GapScoresTest, OffersASecondPageOnlyForMoreThan32Questions)
{
    open(ScriptedReport(33));
    turnForward();
    EXPECT_EQ(app.text("data1.objective"), "Qu. 33");
    EXPECT_FALSE(app.shows("data2"));
    EXPECT_FALSE(app.shows("gapanalysisoverview.forward"));
    save();

    open(ScriptedReport(32));
    EXPECT_EQ(app.text("data32.objective"), "Qu. 32");
    EXPECT_TRUE(app.canTap("data32.obj"));
    EXPECT_FALSE(app.shows("gapanalysisoverview.forward"));
    EXPECT_FALSE(app.shows("gapback"));
}

TEST_F(GapScoresTest, ScoresTypedOnEitherPageAreCountedAndSaved)
{
    open(ScriptedReport(40));
    app.type("data3.datavalue", "0x0.7");
    EXPECT_EQ(app.text("title"), "Mock: 40/160");
    turnForward();
    EXPECT_EQ(app.text("title"), "Mock: 46/160");
    app.type("data3.datavalue", "2");
    app.tap("gapback");
    EXPECT_EQ(app.text("data3.datavalue"), "7");
    EXPECT_EQ(app.look("data3.dataskill"), 4);

    app.type("data4.datavalue", "");
    turnForward();
    app.type("data8.datavalue", "3");
    const Fields sent = save();
    EXPECT_EQ(sent.at("dataid3"), "7");
    EXPECT_EQ(sent.at("dataid4"), "NaN");
    EXPECT_EQ(sent.at("dataid35"), "2");
    EXPECT_EQ(sent.at("dataid40"), "3");
}

TEST_F(GapScoresTest, AHalfMarkIsKeptUnlessItsSlotIsChanged)
{
    open(ScriptedReport(40).set(Score, 1, "7.5").set(Score, 2, "2.5").set(Score, 33, "0.25"));
    app.tap("data2.datavalue");
    app.pressKey(Qt::Key_Home);
    app.typeKeys("1");
    turnForward();
    const Fields sent = save();
    EXPECT_EQ(sent.at("dataid1"), "7.5");
    EXPECT_EQ(sent.at("dataid2"), "12");
    EXPECT_EQ(sent.at("dataid33"), "0.25");
}

TEST_F(GapScoresTest, ASaveThatWasNotKeptIsSaidSoAndLosesNothing)
{
    open(ScriptedReport(40));
    turnForward();
    app.type("data1.datavalue", "4");
    for (const HttpResult &answer : notKept()) {
        const QString title = titleAfter(answer, "Not saved");
        SCOPED_TRACE(title);
        app.type("data2.datavalue", "3");
        service.expect(SavePath, answer);
        app.tapAndFreeze("savesubjectprofile");
        app.advance(500ms);
        ASSERT_TRUE(app.shows("errorconnectionmessage"))
            << "The spinner alone would leave the scores in doubt";
        EXPECT_LT(app.bounds("errorconnectionmessage").x(), 0) << "It comes in from the left";
        app.settle();
        EXPECT_EQ(panelTitle(ErrorPanel::General), title);
        app.savePicture(QString("gap-save-%1").arg(title).replace(' ', '-'));
        app.tap("errorconnectionmessage.okbutton");
        EXPECT_EQ(app.text("data1.datavalue"), "4");
        EXPECT_EQ(app.text("data1.objective"), "Qu. 33") << "On the page it was saved from";
        EXPECT_TRUE(app.canTap("savesubjectprofile"));
        EXPECT_TRUE(app.isDimmed());
        EXPECT_FALSE(app.shows("importantdate1")) << "The list waits for a save that is kept";
    }

    app.type("data2.datavalue", "1");
    app.tap("gapback");
    const Fields sent = save();
    EXPECT_EQ(sent.at("dataid33"), "4");
    EXPECT_EQ(sent.at("dataid34"), "1") << "Back to what it first showed";
    EXPECT_TRUE(app.shows("importantdate1"));
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(GapScoresTest, ASaveIsSentOnce)
{
    open(ScriptedReport(1));
    service.expect(SavePath, refused());
    app.tapAndFreeze("savesubjectprofile");
    app.tapAndFreeze("viewreport");
    app.tap("savesubjectprofile");
    EXPECT_FALSE(app.shows("gapanalysisreport"));
    EXPECT_EQ(service.count(SavePath), 1);
}

} // namespace
