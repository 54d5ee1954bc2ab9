#pragma once

#include "OpenGapAnalysis.h"
#include "app/Screen.h"
#include "app/TitledList.h"

/// Lists the gap analyses of the subject in focus, and fetches the one that is tapped.
class GapAnalysisScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit GapAnalysisScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    Request loadgapanalysis();
    void gapanalysisanalysebuttonpress(const QString &id);
    /// Asks for the analysis's report.
    void gotoanlaysethedata(const QString &id);
    void bringListBack(Side from);

    CONTROL(TitledList, gapanalysis, TitledList::Layout::WithCreators, "dateback", returns().gaptransvalue)
    CONTROL(OpenGapAnalysis, openAnalysis)
};
