/*
 * Adds the revision screen to the stage it is given.
 */
#include "RevisionArea.h"

#include "RevisionScreen.h"
#include "app/AppStage.h"

void addRevisionScreens(AppStage &stage)
{
    stage.add<RevisionScreen>();
}
