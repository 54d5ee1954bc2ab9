/*
 * Offers the timetable's screens to a stage without including their headers.
 */
#pragma once

class AppStage;

void addTimetableScreens(AppStage &stage);
