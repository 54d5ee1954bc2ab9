/*
 * Adds the gap analysis area's one screen to the stage.
 */
#include "GapAnalysisArea.h"

#include "GapAnalysisScreen.h"
#include "app/AppStage.h"

void addGapAnalysisScreens(AppStage &stage)
{
    stage.add<GapAnalysisScreen>();
}
