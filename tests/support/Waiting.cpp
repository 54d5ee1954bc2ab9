/*
 * Runs the event loop until a condition holds or a minute has passed.
 */
#include "Waiting.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

bool waitUntil(const std::function<bool()> &condition)
{
    using namespace std::chrono_literals;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The timer also wakes the loop below, which would otherwise sleep on if no event came.
    deadline.start(60s);
    while (!condition()) {
        if (!deadline.isActive()) {
            ADD_FAILURE() << "Gave up waiting";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
