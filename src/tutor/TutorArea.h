/*
 * Offers one call that registers the tutor screens, with AppStage only declared to keep its header
 * out.
 */
#pragma once

class AppStage;

void addTutorScreens(AppStage &stage);
