/*
 * Declares the function that adds the schedule screens to a stage.
 */
#pragma once

class AppStage;

void addScheduleScreens(AppStage &stage);
