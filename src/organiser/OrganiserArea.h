/*
 * Offers one call that adds the organiser's screens to a stage.
 */
#pragma once

class AppStage;

void addOrganiserScreens(AppStage &stage);
