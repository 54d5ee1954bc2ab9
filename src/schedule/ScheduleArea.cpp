/*
 * Adds the revision schedule's screen to the stage.
 */
#include "ScheduleArea.h"

#include "ScheduleScreen.h"
#include "app/AppStage.h"

void addScheduleScreens(AppStage &stage)
{
    stage.add<ScheduleScreen>();
}
