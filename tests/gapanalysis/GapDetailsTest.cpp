#include "GapAnalysisFixture.h"

namespace {

using enum ScriptedReport::Run;

struct GapDetailsTest : GapAnalysisFixture
{
    GapDetailsTest() { listOf(1); }

    const QString comma = QString(10, u'@');
};

TEST_F(GapDetailsTest, ShowsTheQuestionInTheSlotWithItsAnswersCovered)
{
    const std::map<ScriptedReport::Run, QString> labels{
        {Objective, "objective"},    {Activity1, "feedforward"}, {Activity2, "feedforward2"},
        {Activity3, "feedforward3"}, {Answer1, "feedanswer"},    {Answer2, "feedanswer2"},
        {Answer3, "feedanswer3"},
    };
    ScriptedReport report(64);
    for (const auto &[run, name] : labels)
        report.set(run, 64, name + comma);
    open(report.set(Label, 64, "9" + comma + "c"));
    app.tap("gapanalysisoverview.forward");
    app.tap("data32.ff");

    EXPECT_EQ(app.text("question"), "QUESTION OBJECTIVE: 9,c");
    EXPECT_EQ(app.text("fftitle3"), "FEED FORWARD ACTIVITY 3");
    for (const auto &[run, name] : labels)
        EXPECT_EQ(app.text(name), name + ',');

    app.tap("feedanswercover2");
    EXPECT_FALSE(app.shows("feedanswercover2"));
    EXPECT_TRUE(app.shows("feedanswercover"));
    app.tap("submitwebsite");
    app.tap("data32.obj");
    EXPECT_TRUE(app.shows("feedanswercover2"));
}

TEST_F(GapDetailsTest, LeavesOutWhatAQuestionLacksAndScrollsWhatIsLong)
{
    const QString wordy = QString("Explain each step of your working. ").repeated(9);
    ScriptedReport report(2);
    for (const auto run : {Objective, Activity1, Answer1, Activity2, Answer2})
        report.set(run, 1, wordy);
    open(report.set(Answer2, 2, "42"));

    app.tap("data1.obj");
    app.savePicture("gap-objective-long");
    const qreal coverTop = app.bounds("feedanswercover").top();
    app.drag({{240, 680}, {240, 640}, {240, 600}, {240, 500}});
    EXPECT_LT(app.bounds("feedanswercover").top(), coverTop)
        << "A drag on a cover scrolls, and reveals nothing";
    app.tap("submitwebsite");

    app.tap("data2.obj");
    app.savePicture("gap-objective-sparse");
    EXPECT_EQ(app.text("ffanswer2"), "FEED FORWARD ANSWER 2");
    EXPECT_EQ(app.text("fftitle2"), "");
    EXPECT_TRUE(app.canTap("feedanswercover2"));
    for (const char *absent : {"feedforward", "feedforward2", "feedanswer", "feedanswercover"})
        EXPECT_FALSE(app.shows(absent)) << absent;
}

TEST_F(GapDetailsTest, TheWrittenReportClosesOnThePageAndScoresThatWereLeft)
{
    const QStringList names{"www1", "www2", "ebi1", "ebi2", "ff1", "ff2", "studentname"};
    ScriptedReport report(40);
    for (int position = 257; const QString &name : names)
        report.positions[position++] = name + comma;
    open(report);
    app.tap("gapanalysisoverview.forward");
    app.type("data1.datavalue", "03");

    app.tap("viewreport");
    for (const QString &name : names)
        EXPECT_EQ(app.text(name), name + (name == "studentname" ? comma : ","));
    app.tap("submitdate");
    EXPECT_EQ(app.text("data1.objective"), "Qu. 33");
    EXPECT_EQ(app.text("data1.datavalue"), "03");
}

} // namespace
