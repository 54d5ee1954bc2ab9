#include "SubjectsArea.h"

#include "TargetsScreen.h"
#include "app/AppStage.h"

void addSubjectsScreens(AppStage &stage)
{
    stage.add<TargetsScreen>();
}
