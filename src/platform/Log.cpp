/*
 * Defines the category, which lets through warnings and above by default.
 */
#include "Log.h"

Q_LOGGING_CATEGORY(plannerLog, "planner", QtWarningMsg)
