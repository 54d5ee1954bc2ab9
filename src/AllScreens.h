/*
 * Declares the single call through which a stage gets all its screens.
 */
#pragma once

class AppStage;

void addAllScreens(AppStage &stage);
