/*
 * Puts the screens of nine areas on one stage by calling each area's own function in turn. A new
 * area needs both its include and its call here, or its screens aren't added.
 */
#include "AllScreens.h"

#include "classroom/ClassroomArea.h"
#include "gapanalysis/GapAnalysisArea.h"
#include "organiser/OrganiserArea.h"
#include "revision/RevisionArea.h"
#include "schedule/ScheduleArea.h"
#include "signin/SignInArea.h"
#include "subjects/SubjectsArea.h"
#include "timetable/TimetableArea.h"
#include "tutor/TutorArea.h"

void addAllScreens(AppStage &stage)
{
    addGapAnalysisScreens(stage);
    addOrganiserScreens(stage);
    addClassroomScreens(stage);
    addRevisionScreens(stage);
    addSignInScreens(stage);
    addSubjectsScreens(stage);
    addScheduleScreens(stage);
    addTimetableScreens(stage);
    addTutorScreens(stage);
}
