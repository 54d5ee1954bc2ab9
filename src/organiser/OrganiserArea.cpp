/*
 * Registers the organiser's four screens with the stage, each built by the stage from its type.
 */
#include "OrganiserArea.h"

#include "DatesScreen.h"
#include "HomeworkRecordScreen.h"
#include "HomeworkScreen.h"
#include "WebsitesScreen.h"
#include "app/AppStage.h"

void addOrganiserScreens(AppStage &stage)
{
    stage.add<HomeworkScreen>();
    stage.add<DatesScreen>();
    stage.add<WebsitesScreen>();
    stage.add<HomeworkRecordScreen>();
}
