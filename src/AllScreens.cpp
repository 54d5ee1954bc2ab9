#include "AllScreens.h"

#include "gapanalysis/GapAnalysisArea.h"
#include "organiser/OrganiserArea.h"
#include "signin/SignInArea.h"
#include "subjects/SubjectsArea.h"
#include "tutor/TutorArea.h"

void addAllScreens(AppStage &stage)
{
    addGapAnalysisScreens(stage);
    addOrganiserScreens(stage);
    addSignInScreens(stage);
    addSubjectsScreens(stage);
    addTutorScreens(stage);
}
