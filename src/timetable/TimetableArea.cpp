/*
 * Adds the timetable's one screen to the stage it is given.
 */
#include "TimetableArea.h"

#include "TimetableScreen.h"
#include "app/AppStage.h"

void addTimetableScreens(AppStage &stage)
{
    stage.add<TimetableScreen>();
}
