#include "AllScreens.h"

#include "signin/SignInArea.h"
#include "subjects/SubjectsArea.h"
#include "tutor/TutorArea.h"

void addAllScreens(AppStage &stage)
{
    addSignInScreens(stage);
    addSubjectsScreens(stage);
    addTutorScreens(stage);
}
