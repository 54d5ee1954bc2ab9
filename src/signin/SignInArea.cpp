/*
 * Adds the sign-in and reminders screens to the stage.
 */
#include "SignInArea.h"

#include "RemindersScreen.h"
#include "SignInScreen.h"
#include "app/AppStage.h"

void addSignInScreens(AppStage &stage)
{
    stage.add<SignInScreen>();
    stage.add<RemindersScreen>();
}
