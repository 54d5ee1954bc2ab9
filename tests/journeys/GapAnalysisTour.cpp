/*
 * Corrects scores in a gap analysis and walks through its pages, objectives and written report.
 * goToMathsAnalyses leads both the test and the tour from the subject list to the list of
 * analyses.
 */
#include "Tours.h"

namespace {

void goToMathsAnalyses(StudentApp &app)
{
    app.openSubject();
    app->tap("record.afl");
    app->tap("gapfeedback");
    EXPECT_EQ(app->frame(), Frame::GapAnalysis);
}

TEST_F(Journey, ScoresCorrectedOnBothPagesOfAGapAnalysisAreThereAfterARestart)
{
    const auto openMockExam = [this] {
        app.signIn();
        goToMathsAnalyses(app);
        app->tap("importantdate1.openforum");
    };

    openMockExam();
    app->type("data2.datavalue", "0");
    app->tap("gapanalysisoverview.forward");
    app->type("data8.datavalue", "3");
    // A cleared score is not a score of 0: it comes back as "NaN" below, while the 0 typed on the
    // first page comes back as "0".
    app->type("data7.datavalue", "");
    app->tap("data1.ff");
    EXPECT_EQ(app->text("objective"), "Find an angle of a right-angled triangle");
    app->tap("submitwebsite");
    app->tap("viewreport");
    EXPECT_EQ(app->text("www2"), "You attempted every question.");
    app->tap("submitdate");
    app->tap("savesubjectprofile");
    EXPECT_FALSE(app->isDimmed());

    // With the service restarted too, the scores must have outlived both sides.
    service.restart();
    app.restart();
    openMockExam();
    EXPECT_EQ(app->text("data2.datavalue"), "0");
    // Both pages have a data8. The 3 was typed on the second page, so finding it here would mean
    // that the pages had been mixed up.
    EXPECT_EQ(app->text("data8.datavalue"), "2.5");
    app->tap("gapanalysisoverview.forward");
    EXPECT_EQ(app->text("data7.datavalue"), "NaN");
    EXPECT_EQ(app->text("data8.datavalue"), "3");
}

} // namespace

void tourGapAnalysis(StudentApp &app)
{
    goToMathsAnalyses(app);
    app->savePicture("gap-list");
    app->tap("forwardbutton");
    EXPECT_EQ(app->text("importantdate2.importantsubject"), "Number");
    // From page 2 this returns to page 1; the same button further down, tapped on page 1, leaves
    // the list.
    app->tap("dateback");

    app->tap("importantdate1.openforum");
    app->savePicture("gap-overview");
    app->tap("data1.ff");
    app->tap("feedanswercover");
    app->savePicture("gap-objective");
    app->tap("submitwebsite");
    app->tap("gapanalysisoverview.forward");
    app->savePicture("gap-overview-page-2");
    app->tap("viewreport");
    app->savePicture("gap-written-report");
    app->tap("submitdate");
    app->tap("savesubjectprofile");

    app->tap("dateback");
    app->tap("feedbackback");
    app.leaveSubject();
}
