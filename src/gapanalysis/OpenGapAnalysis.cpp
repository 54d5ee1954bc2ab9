/*
 * Runs the work on one opened analysis: turning the overview's pages, showing the two reading
 * panels and saving the scores. The report held here is the master copy, while typed scores wait
 * in the overview's slots. They are read back before a page turn and before a save, the two
 * moments when the report has to be up to date.
 */
#include "OpenGapAnalysis.h"

#include "platform/Log.h"

OpenGapAnalysis::OpenGapAnalysis(Presenter *parent, const QString &name)
    : Presenter(parent, name)
{
    GapOverview &overview = gapanalysisoverview;
    overview.forward.arm([this] { individualforwardgapanalysisbuttonpress(); });
    overview.gapback.arm([this] { individualbackgapanalysisbuttonpress(); });
    overview.viewreport.arm([this] { reportviewpress(); });
    overview.savesubjectprofile.arm([this] { saveindividualgapanalysisbuttonpress(); });
    for (int slot = 1; slot <= GapOverview::Slots; ++slot) {
        // The question is worked out at the tap and not here, because the page may have changed:
        // slot 1 opens question 1 or question 33.
        const auto openObjective = [this, slot] { objbuttonpress(gapanalysisoverview.questionIn(slot)); };
        overview.data[slot].obj.arm(openObjective);
        overview.data[slot].ff.arm(openObjective);
    }
}

void OpenGapAnalysis::open(const QString &id, const GapReport &report)
{
    gapanalysisnumber = id;
    m_report = report;
    // Filled once for each analysis, as it shows neither scores nor anything that depends on the
    // page.
    gapanalysisreport.fill(m_report);
    gapanalysisoverview.OverviewPageFill(m_report, 1);
    bringOverviewIn();
}

void OpenGapAnalysis::park()
{
    for (Popup *panel : findChildren<Popup *>(Qt::FindDirectChildrenOnly))
        panel->park();
}

void OpenGapAnalysis::bringOverviewIn()
{
    // Saving turns taps off, so they have to be turned on again, both for a new analysis and after
    // a failed save.
    gapanalysisoverview.setTakesTaps(true);
    slideIn(gapanalysisoverview, Side::Right);
}

void OpenGapAnalysis::individualforwardgapanalysisbuttonpress()
{
    // The slots are refilled only when the overview is out of sight, and it returns from the
    // opposite side, like a turned page.
    slideOut(gapanalysisoverview, Side::Left).then([this] { turnTo(2, Side::Right); });
}

void OpenGapAnalysis::individualbackgapanalysisbuttonpress()
{
    slideOut(gapanalysisoverview, Side::Right).then([this] { turnTo(1, Side::Left); });
}

void OpenGapAnalysis::turnTo(int page, Side from)
{
    // This order matters: filling overwrites the typed scores and changes the page that readBack
    // goes by.
    gapanalysisoverview.readBack(m_report);
    gapanalysisoverview.OverviewPageFill(m_report, page);
    slideIn(gapanalysisoverview, from);
}

void OpenGapAnalysis::objbuttonpress(int question)
{
    // Typed scores need no reading back here, as the overview only slides aside and keeps its
    // slots.
    objectivefeedforward.fill(m_report.question(question));
    standAsideFor(objectivefeedforward, objectivefeedforward.submitwebsite);
}

void OpenGapAnalysis::reportviewpress()
{
    standAsideFor(gapanalysisreport, gapanalysisreport.submitdate);
}

void OpenGapAnalysis::standAsideFor(Popup &panel, Button &done)
{
    slideOut(gapanalysisoverview, Side::Left);
    slideIn(panel, Side::Right);
    // The references outlive this call because the callers pass members of this object. The button
    // is armed anew for each showing.
    done.arm([this, &panel, &done] {
        // Further taps while the panels slide must not start the return again.
        done.disarm();
        slideIn(gapanalysisoverview, Side::Left);
        slideOut(panel, Side::Right);
    });
}

void OpenGapAnalysis::saveindividualgapanalysisbuttonpress()
{
    // No score can be changed and no second save started once this one is under way.
    gapanalysisoverview.setTakesTaps(false);
    slideOut(gapanalysisoverview, Side::Right);
    // Only the page on show is read. The other page's scores reached the report when it was
    // turned.
    gapanalysisoverview.readBack(m_report);
    saverecordgapanalysis();
}

void OpenGapAnalysis::saverecordgapanalysis()
{
    const QStringList scores = m_report.scoreTexts();
    for (const QString &line :
         {user().iduser, subjectfocus(), user().yeargroup, gapanalysisnumber, scores.first()})
        qCDebug(plannerLog).noquote() << line;

    // The scores of both pages go out together, numbered in question order, under the id that
    // arrived with the report.
    Form form{{"userid", user().iduser},
              {"subject", subjectfocus()},
              {"yeargroup", user().yeargroup},
              {"gapnumber", gapanalysisnumber}};
    // Scores that were not kept come back on the page they were saved from, as typed.
    postWork(
        "/gapoverviewsave2.php", form.addNumbered("dataid", scores), ErrorPanel::General,
        [this] { emit saved(); }, [this] { bringOverviewIn(); }, Side::Left);
}
