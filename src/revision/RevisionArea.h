/*
 * Lets a caller add the revision screen without including its headers.
 */
#pragma once

class AppStage;

void addRevisionScreens(AppStage &stage);
