#pragma once

#include <QLoggingCategory>

/// The developer's log, off unless asked for with QT_LOGGING_RULES="planner.debug=true".
Q_DECLARE_LOGGING_CATEGORY(plannerLog)
