/*
 * Lets a caller add the classroom's screens without including their headers.
 */
#pragma once

class AppStage;

void addClassroomScreens(AppStage &stage);
