/*
 * Declares the call that adds the subject screens to a stage.
 */
#pragma once

class AppStage;

void addSubjectsScreens(AppStage &stage);
