/*
 * Registers the tutor area's four screens with the stage, so a caller needs TutorArea.h and none
 * of the screens' own headers.
 */
#include "TutorArea.h"

#include "ExtracurricularScreen.h"
#include "OverviewScreen.h"
#include "TriumphsScreen.h"
#include "TutorMenu.h"
#include "app/AppStage.h"

void addTutorScreens(AppStage &stage)
{
    stage.add<TutorMenu>();
    stage.add<ExtracurricularScreen>();
    stage.add<TriumphsScreen>();
    stage.add<OverviewScreen>();
}
