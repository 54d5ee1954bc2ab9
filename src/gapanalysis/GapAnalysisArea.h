/*
 * Declares the function that adds the gap analysis screens.
 */
#pragma once

class AppStage;

void addGapAnalysisScreens(AppStage &stage);
