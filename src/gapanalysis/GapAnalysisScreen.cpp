/*
 * Shows the list of gap analyses and leads from a tapped entry to its report. The tap raises the
 * overlay and slides the list out, then the report is requested and passed to openAnalysis. The
 * list returns when the scores have been saved or when the report could not be fetched.
 */
#include "GapAnalysisScreen.h"

GapAnalysisScreen::GapAnalysisScreen(AppStage &stage)
    : Screen(stage, Frame::GapAnalysis, "GapAnalysis/GapAnalysisView.qml")
{
    gapanalysis.fetchWith([this] { return loadgapanalysis(); });
    gapanalysis.openWith([this](const QString &id) { gapanalysisanalysebuttonpress(id); });
    connect(&openAnalysis, &OpenGapAnalysis::saved, this, [this] { bringListBack(Side::Left); });
}

void GapAnalysisScreen::setUp()
{
    gapanalysis.start();
}

void GapAnalysisScreen::park()
{
    openAnalysis.park();
}

Request GapAnalysisScreen::loadgapanalysis()
{
    Form form{{"userid", user().iduser}, {"subject", subjectfocus()}, {"yeargroup", user().yeargroup}};
    return post("/gapget2.php", form.addNumbered("datenumber", gapanalysis.pages().positions()),
                Fallback::spinner());
}

void GapAnalysisScreen::gapanalysisanalysebuttonpress(const QString &id)
{
    // The request waits until the list has slid out. The id is copied into the callback, since the
    // reference need not last that long.
    overlay().showFromClear();
    slideOut(gapanalysis.panel, Side::Left).then([this, id] { gotoanlaysethedata(id); });
}

void GapAnalysisScreen::gotoanlaysethedata(const QString &id)
{
    // On success the overlay is left up for the opened analysis. On failure bringListBack takes it
    // down.
    post("/gapindividualreport3.php",
         {{"gapnumber", id},
          {"studentid", user().iduser},
          {"subject", subjectfocus()},
          {"yeargroup", user().yeargroup}},
         Fallback::giveBack(
             ErrorPanel::General, [this] { bringListBack(Side::Right); }, Side::Right,
             ConnectionErrorPanel::Notice::NotShown))
        .onList([this, id](const ReplyList &reply) { openAnalysis.open(id, GapReport::fromReply(reply)); });
}

// Undoes the tap on an entry, so it has to follow an overlay that is fully shown.
void GapAnalysisScreen::bringListBack(Side from)
{
    overlay().hideFromFull();
    slideIn(gapanalysis.panel, from);
}
