#include "AllScreens.h"

#include "signin/SignInArea.h"
#include "subjects/SubjectsArea.h"

void addAllScreens(AppStage &stage)
{
    addSignInScreens(stage);
    addSubjectsScreens(stage);
}
