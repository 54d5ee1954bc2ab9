/*
 * Declares the function that adds the sign-in screens to a stage.
 */
#pragma once

class AppStage;

void addSignInScreens(AppStage &stage);
