/*
 * Lists gap analyses, sends a student's report of one, and saves the scores entered for it.
 * Sending and saving both find the report through reportOf(), from the signed-in student and the
 * subject, year group and analysis number in the request. A question without a score has no row in
 * gap_scores, and stands as NoScore in what is sent and what is received.
 */
#include "Endpoints.h"

#include <cmath>

namespace school {

namespace {

constexpr int MostQuestions = 64;
const QString NoScore = "NaN";

enum AnalysisColumn { AnalysisId, AnalysisTitle, AnalysisCreator };
enum ReportColumn { ReportId, ReportRemarks };
// Follows the order of the SELECT in sendReport(); QuestionColumns, being last, is the number of
// columns.
enum QuestionColumn {
    Score,
    Objective,
    Maximum,
    Label,
    Activity1,
    Activity2,
    Activity3,
    Answer1,
    Answer2,
    Answer3,
    QuestionColumns
};

Answer listAnalyses(Call &call)
{
    const QList<Row> analyses =
        call.database.rows("SELECT analysis_id, title, creator FROM gap_reports JOIN gap_analyses ON "
                           "gap_analyses.id = analysis_id "
                           "WHERE subject_id = ? AND yeargroup = ? ORDER BY set_on DESC, analysis_id DESC",
                           {call.subjectId(), call.number("yeargroup")});
    const QList<Row> shown = page(call, "datenumber", 8, analyses, {"", "", ""});
    return Answer::list(columns(shown, AnalysisTitle, 2)
                        << QString::number(analyses.size()) << columns(shown, AnalysisId, 1));
}

/// The student's own report of the analysis that is asked for: its id, six remarks and the title.
Row reportOf(Call &call, const Student &student)
{
    return required(call.database.row(
        "SELECT gap_reports.id, www1, www2, ebi1, ebi2, ff1, ff2, title FROM gap_reports "
        "JOIN gap_analyses ON gap_analyses.id = analysis_id JOIN subjects ON subjects.id = subject_id "
        "WHERE student_id = ? AND name = ? AND yeargroup = ? AND analysis_id = ?",
        {student.id, call.text("subject"), call.number("yeargroup"), call.number("gapnumber")}));
}

Answer sendReport(Call &call)
{
    const Row report = reportOf(call, call.student());
    // The report's id is matched in the join and not in the WHERE, so that a question with no
    // score yet still gives a row, with NoScore for its score.
    QList<Row> questions = call.database.rows("SELECT ifnull(score, ?), objective, maximum, label, "
                                              "activity1, activity2, activity3, answer1, answer2, "
                                              "answer3 FROM gap_questions LEFT JOIN gap_scores "
                                              "ON report_id = ? AND gap_scores.number = gap_questions.number "
                                              "WHERE analysis_id = ? ORDER BY gap_questions.number",
                                              {NoScore, report[ReportId], call.number("gapnumber")});
    // Counted before the padding, which would make it 64 for every analysis.
    const QString count = QString::number(questions.size());
    questions.resize(MostQuestions, Row(QuestionColumns));

    const auto all = [&questions](QuestionColumn column) { return columns(questions, column, 1); };
    return Answer::list(all(Score) << all(Objective) << all(Maximum) << all(Activity1) << count
                                   << report.mid(ReportRemarks) << all(Answer1) << all(Label)
                                   << all(Activity2) << all(Activity3) << all(Answer2) << all(Answer3));
}

std::optional<double> scoreOf(const Call &call, int question)
{
    const QString text = call.text(QString("dataid%1").arg(question));
    if (text == NoScore)
        return std::nullopt;
    bool isNumber = false;
    const double score = text.toDouble(&isNumber);
    require(isNumber && std::isfinite(score));
    return score;
}

Answer saveScores(Call &call)
{
    const QString reportId = reportOf(call, call.student())[ReportId];
    const int asked = call.database.number("SELECT count(*) FROM gap_questions WHERE analysis_id = ?",
                                           {call.number("gapnumber")});
    // The old scores go first, so that one now sent as NoScore does not stay behind.
    call.database.run("DELETE FROM gap_scores WHERE report_id = ?", {reportId});
    // Counts on an analysis numbering its questions from 1 without gaps. Of three questions sent
    // as 4, NaN and 0, the first and third are stored: the condition asks whether there is a
    // score, not whether it is other than 0.
    for (int question = 1; question <= asked; ++question) {
        if (const std::optional<double> score = scoreOf(call, question))
            call.database.run("INSERT INTO gap_scores VALUES (?, ?, ?)", {reportId, question, *score});
    }
    return Answer::accepted();
}

} // namespace

void addGapAnalysisEndpoints(Endpoints &endpoints)
{
    // The report names its student in "studentid", so it brings its own naming; the other two keep
    // the default.
    endpoints.posts.insert({
        {"/gapget2.php", listAnalyses},
        {"/gapindividualreport3.php", {sendReport, {Naming::Number, "studentid"}}},
        {"/gapoverviewsave2.php", saveScores},
    });
}

} // namespace school
